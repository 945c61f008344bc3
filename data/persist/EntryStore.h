#pragma once

// Where a persisted entry lives: the player's encrypted store (under the current user
// id) or the plain preference store.
enum class EntryStore { Secure, Plain };
