#pragma once
// The shop's advisory locks: PostgreSQL's locks on numbers that the program chooses, held for a
// transaction or for a session. The first number is this program's, the second what is locked.

#include <cstdint>

namespace ktx37 {

inline constexpr std::int32_t kShopLockClass = 0x4B54;   // held for a transaction
inline constexpr std::int32_t kInitLock = 1;             // shop init: one migration at a time
inline constexpr std::int32_t kOrdersLock = 2;           // orders come in one at a time
inline constexpr std::int32_t kBenchLockClass = 0x4B55;  // held for a session: with hashtext(bench)
// Held for a transaction with an order's id: shared by the benches' claims, alone by whatever
// changes the order's state (pull, push back), which so waits for the claims under way.
inline constexpr std::int32_t kOrderLockClass = 0x4B56;

}  // namespace ktx37
