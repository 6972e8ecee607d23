# Commands for tavik-drive that the measuring scripts share. Each function prints them.

tap() { printf 'tap %s\nwait 0.6\n' "$@"; }
await() { printf 'until %s\nwait 0.6\n' "$1"; }

# On a new data folder: to the main menu as a guest, past the starter offer and the offer of the tutorial.
first_start() {
    local button
    for button in LicenseTermsVersion/Accept PlayAsGuest GuestIOSAuth/Close SpecialOfferStarterPack/Later; do
        await $button && tap $button
    done
}

skip_tutorial() { tap Home/Play SingleTab NewGame/Play TutorialNewbie/Skip; }
new_game() { tap Home/Play SingleTab NewGame/Play Singleplayer/Start; }
continue_game() { tap Home/Play SingleTab SavedGame/Continue; }
at_the_table() { printf 'wait 8\n'; }
