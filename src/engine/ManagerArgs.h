#pragma once

namespace tavik {

/// The base of the records that services are started with. They stay aggregates: `Init({.Host = host})`.
struct ManagerArgs {};

}  // namespace tavik
