/*
 * Numbers the kinds of popup by which buttons, the controller and the popups refer to one another.
 * `PopupName` uses the number as an index into the table in PopupType.cpp, so the enum and the
 * table must change together and keep the same order.
 */
#pragma once

#include <string_view>

namespace tavik {

/// The kind by which a popup is opened, updated and closed.
enum class PopupType {
    None = 0,
    UserProfile = 1,
    CurrencyCoins = 2,
    NoCurrency = 3,
    LeaguesDescriptions = 4,
    GameRules = 5,
    GameTypes = 6,
    LoginError01 = 7,
    LoginError02 = 8,
    LoginError03 = 9,
    EatGameSuccess = 10,
    EatGameDescription = 11,
    SaveScoreListSuccess = 12,
    // 13 is not used, and the table of names holds a place for it. Closing the gap here alone
    // would give this and the later kinds the wrong names.
    Shop = 14,
    Boosters = 15,
    NoCoins = 16,
    NoChips = 17,
    NoProfile = 18,
    JoinRoom = 19,
    Settings = 20,
    UpdateGame = 21,
    PasswordReset = 22,
    PasswordResetError01 = 23,
    NoConnection = 24,
    NoSession = 25,
    Tutorial = 26,
    TutorialNewbie = 27,
    ServerUnavailable = 28,
    UpdateClient = 29,
    EnterUsername = 30,
    RestoreProfile = 31,
    ToManyGames = 32,
    LegacyAuth = 33,
    GuestIOSAuth = 34,
    ChangeCurrency = 35,
    TransferSuccess = 36,
    ServerMaintenance = 37,
    RateUs = 38,
    BoostersBlock = 39,
    NewRoomPass = 40,
    EnterRoomPass = 41,
    AdsRewardObtained = 42,
    PurchaseSuccess = 43,
    PaymentError1 = 44,
    PaymentError2 = 45,
    PaymentError3 = 46,
    AuthError10 = 47,
    SpecialOfferStarterPack = 48,
    LicenseTermsVersion = 49,
    ChatPhrases = 50,
    ChatSmiles = 51,
    ChatGifts = 52,
    UserVirtualGift = 53,
    PickUserVirtualGift = 54,
    GiftsSettings = 55,
    RoomJoinError = 56,
    PurchaseSuccessPremium = 57,
    DeleteProfile = 58,
    RecoverProfile = 59,
    // The static check beside the table of names rests on this member. A kind added as 61 needs
    // its name at the table's end, and the check moved on to it.
    ProfileDeleted = 60,
};

/// The member's name, which a popup's node bears.
std::string_view PopupName(PopupType type);

}  // namespace tavik
