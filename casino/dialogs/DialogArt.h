#pragma once
// Resource numbers of the credit-card and loan dialogs and of the casino's
// other dialog backgrounds, shared by the code and the art catalogue.

#include <cstdint>

/// The credit-card dialog's background and the card, one cel per credit level.
inline constexpr int32_t kCreditCardPicture = 1090;
inline constexpr int32_t kCreditCardView = 1089;
inline constexpr int32_t kCreditCardCels = 8;
/// The loan-repayment dialog's background.
inline constexpr int32_t kRepayLoanPicture = 1246;
/// Backgrounds of the game options, cashier, keno tickets, setup wizard and
/// internet controls dialogs.
inline constexpr int32_t kGameOptionsPicture = 1002;
inline constexpr int32_t kCashierPicture = 1247;
inline constexpr int32_t kKenoTicketsPicture = 6004;
inline constexpr int32_t kWizardPicture = 1073;
inline constexpr int32_t kNetControlsPicture = 1062;
