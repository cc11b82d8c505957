#pragma once
// The static record of one pop-up menu or drop list. Programs keep tables of
// them (constexpr arrays in *_tables.cpp files); a table ends with a record
// whose id is kMenuTableEnd, and a record's entries end at the first entry whose
// command is kMenuEnd (or after kMaxMenuItems entries).

#include <cstdint>

/// One entry of a menu: its command number (the item's value), text, the id of
/// the record of its submenu and whether it is built checked.
struct MenuItemDefinition {
  int32_t command = -1;
  /// A constant string; none for a separator.
  const char* text = nullptr;
  /// kNoSubmenu for none.
  int32_t submenu = -1;
  int32_t checked = 0;
};

struct MenuDefinition {
  static constexpr int32_t kMaxMenuItems = 100;
  /// Commands with a meaning of their own.
  static constexpr int32_t kMenuEnd = -1;
  static constexpr int32_t kMenuSeparator = -2;
  static constexpr int32_t kNoSubmenu = -1;
  /// The id of the record that ends a table.
  static constexpr int32_t kMenuTableEnd = -1;
  /// x and y of a menu placed automatically.
  static constexpr int32_t kAutoPlace = -1;

  int32_t id = kMenuTableEnd;
  int32_t itemWidth = 0;
  /// 20 in the casino's menus, 14 in the drop lists.
  int32_t itemHeight = 0;
  /// FONT of the items; 0 or less keeps the items' default font.
  int32_t font = 0;
  /// Screen position of the top-left corner; (-1, -1) places it automatically.
  int32_t x = kAutoPlace;
  int32_t y = kAutoPlace;
  MenuItemDefinition items[kMaxMenuItems] = {};

  /// The number of entries before the first kMenuEnd, at most kMaxMenuItems.
  constexpr int32_t CountItems() const {
    int32_t n = 0;
    while (n < kMaxMenuItems && items[n].command != kMenuEnd) ++n;
    return n;
  }
};

/// The record with `id` in a table ended by a record of id kMenuTableEnd; null
/// when the table has none (or no table is given).
constexpr const MenuDefinition* FindMenuDefinition(const MenuDefinition* table, int32_t id) {
  if (!table || id == MenuDefinition::kMenuTableEnd) return nullptr;
  for (; table->id != MenuDefinition::kMenuTableEnd; ++table) {
    if (table->id == id) return table;
  }
  return nullptr;
}
