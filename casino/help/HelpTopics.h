#pragma once
// The help pages behind the help context numbers the program opens (the About
// items of the menu bar, F1, the face maker's help button): each context's
// page and anchor, relative to the help folder of the data. The application
// shell hands HelpPageOfContext to the platform's help hook.

#include <cstdint>

struct HelpTopic {
  int32_t context;
  /// "page.html#anchor".
  const char* page;
};

/// Every context number the program opens.
extern const HelpTopic kHelpTopics[];
extern const int32_t kHelpTopicCount;

/// The page of a context, or null for a context without one.
const char* HelpPageOfContext(int32_t context);
