#pragma once

// What follows a sign-in that made an account, in the start scene and in the sign-in scene alike.
namespace tavik {

struct HttpResponseResult;

/// Has the main menu welcome a new account that has no name of its own yet.
void NoteNewGuest(const HttpResponseResult& result);
/// Opens the transfer popup, and says so, when the account has just been carried over from the earlier game.
bool ShowTransfer(const HttpResponseResult& result);
/// Whether the sign-in scene stays as it is after this success: the earlier game's e-mail sign-in knows two, signed in
/// and carried over. An account marked for deletion is offered its recovery whatever the status.
bool LeavesSignInAsItIs(const HttpResponseResult& result);

}  // namespace tavik
