#include "casino/help/HelpTopics.h"

const HelpTopic kHelpTopics[] = {
    {1, "index.html#welcome"},       // the casino (About Tavlo Casino, F1)
    {2, "blackjack.html#about"},     // About Blackjack
    {3, "craps.html#about"},         // About Craps
    {4, "keno.html#about"},          // About Keno
    {5, "paigow.html#about"},        // About Pai Gow Poker
    {6, "poker.html#about"},         // About Poker
    {7, "roulette.html#about"},      // About Roulette
    {8, "index.html#face-maker"},    // the face maker's help button
    {30, "slots.html#about"},        // About Slots
    {31, "videopoker.html#about"},   // About Video Poker
    {32, "slots.html#special"},      // the three special machines
    {33, "horseracing.html#about"},  // About Horse Racing
};
const int32_t kHelpTopicCount = static_cast<int32_t>(sizeof kHelpTopics / sizeof kHelpTopics[0]);

const char* HelpPageOfContext(int32_t context) {
  for (const HelpTopic& topic : kHelpTopics) {
    if (topic.context == context) return topic.page;
  }
  return nullptr;
}
