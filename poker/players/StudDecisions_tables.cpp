// The stud decisions' baseline tables: how often a hand dealt at random ends in
// each category (five of a kind, straight flush, four of a kind, full house,
// flush, straight, three of a kind, two pair, pair, other), and how often it
// makes a low topped by a five, six, seven or eight.

#include "poker/players/StudTables.h"

namespace poker::stud {
namespace {

// Hands of 5, 6 and 7 cards from the 52-card deck by the category of their best
// five cards (straight flushes include the royal ones).
constexpr double kFiveCardHands = 2598960.0;
constexpr double kSixCardHands = 20358520.0;
constexpr double kSevenCardHands = 133784560.0;

constexpr double kFiveCardCounts[10] = {0, 40, 624, 3744, 5108, 10200, 54912, 123552, 1098240, 1302540};
constexpr double kSixCardCounts[10] = {0, 1844, 14664, 165984, 205792, 361620, 732160, 2532816, 9730740, 6612900};
constexpr double kSevenCardCounts[10] = {0,        41584,    224848,   3473184,  4047644,
                                         6180020,  6461620,  31433400, 58627800, 23294460};

constexpr std::array<double, 10> Shares(const double (&counts)[10], double total) {
  std::array<double, 10> shares{};
  for (int i = 0; i < 10; ++i) shares[i] = counts[i] / total;
  return shares;
}

}  // namespace

// The plain games, third, fourth and fifth street on.
constexpr std::array<std::array<double, 10>, 3> kPlainBaseline{
    Shares(kFiveCardCounts, kFiveCardHands), Shares(kSixCardCounts, kSixCardHands),
    Shares(kSevenCardCounts, kSevenCardHands)};

// Baseball (threes and nines wild), third, fourth and fifth street on.
constexpr std::array<std::array<double, 10>, 3> kBaseballBaseline{{
    {0.0031366392710930526, 0.004410995167297688, 0.05023240065256872, 0.007110536522301228,
     0.010231785021700988, 0.034398374734509185, 0.2431434112106381, 0.027426355157447596, 0.43937575030012005,
     0.18053375196232338},
    {0.013366590498719947, 0.019454852317359023, 0.0980623345901372, 0.03272143554639532, 0.03804795240518466,
     0.09923589730491214, 0.23922289046551518, 0.057770407672070465, 0.31326049241300447, 0.08885714678670159},
    {0.03658413198055142, 0.04588457741311852, 0.15080514522752103, 0.08227137720526195, 0.07560603405953573,
     0.14166238615278176, 0.17413728460145178, 0.08650684354009162, 0.17169514927582077, 0.034847070543865453},
}};

// The split games' category table by street (third, fourth, fifth on), without
// and with the queen of spades wild (Murder): five of a kind .. three of a kind.
constexpr std::array<std::array<double, 7>, 3> kVariantCategories{{
    {0.0, 1.5390771693292702e-05, 0.00024009603841536616, 0.0014405762304921968, 0.001965401545233478,
     0.003924646781789639, 0.02112845138055222},
    {0.0, 9.057632873116513e-05, 0.0007202881152460984, 0.008153048453423923, 0.010108396877572633,
     0.017762587850197364, 0.03596332149881229},
    {0.0, 0.0003108280955590092, 0.0016806722689075631, 0.025961022706955123, 0.030254941227896553,
     0.046193820871406985, 0.048298697547758875},
}};
constexpr std::array<std::array<double, 7>, 3> kMurderCategories{{
    {4.61723150798781e-06, 7.349093483547265e-05, 0.0011035183304090868, 0.0022993812909779298,
     0.0027326315141441193, 0.007363329947363561, 0.04835164835164835},
    {2.7703389047926862e-05, 0.0004221819660761195, 0.003241296518607443, 0.012697583124902989,
     0.013780520391462641, 0.031107369297964683, 0.07627970991997454},
    {9.696186166774402e-05, 0.0014134441224009707, 0.007379805263028858, 0.03915371101119591,
     0.03924907328618489, 0.07347730560238043, 0.08691041776420239},
}};

// The chance of a low topped by a five, six, seven, eight, by street.
constexpr std::array<std::array<double, 4>, 3> kVariantLows{{
    {0.00039400375534829317, 0.001970018776741466, 0.005910056330224398, 0.01379013143719026},
    {0.0019867848939903294, 0.008927957435019835, 0.023765971200264066, 0.04841216355609347},
    {0.0058439030632533384, 0.023555483532628877, 0.05551133852815302, 0.09845082272573158},
}};

namespace {
int StreetRow(int32_t street) { return street <= 3 ? 0 : street == 4 ? 1 : 2; }
}  // namespace

const std::array<double, 10>& SevenStudBaseline(int32_t street, bool baseball) {
  return (baseball ? kBaseballBaseline : kPlainBaseline)[StreetRow(street)];
}
const std::array<double, 7>& VariantCategoryTable(int32_t street, bool murder) {
  return (murder ? kMurderCategories : kVariantCategories)[StreetRow(street)];
}
const std::array<double, 4>& VariantLowTable(int32_t street) { return kVariantLows[StreetRow(street)]; }
const std::array<double, 7>& FiveStudCategoryTable() { return kVariantCategories[0]; }

}  // namespace poker::stud
