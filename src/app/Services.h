#pragma once

namespace tavik {

class Managers;

/// All are added before any starts, so one that is starting may subscribe to any other.
void AddServices(Managers& locator);
void StartServices();

}  // namespace tavik
