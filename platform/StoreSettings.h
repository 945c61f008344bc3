#pragma once

// The store's settings; a build passes its own with -D. Keys are Base64 of raw Ed25519 keys.
// The key receipts are checked with; empty: the desktop stand-in store's own key.
#ifndef TARNWICK_STORE_PUBLIC_KEY
#define TARNWICK_STORE_PUBLIC_KEY ""
#endif
// The stand-in store's signing key; empty: the one it made once and keeps in its database.
#ifndef TARNWICK_STORE_SIGNING_KEY
#define TARNWICK_STORE_SIGNING_KEY ""
#endif
// Failures asked of the stand-in store: "" none, "Initialization" (it never connects), or a
// purchase failure reason name ("PaymentDeclined", "UserCancelled", ...) every purchase ends in.
#ifndef TARNWICK_STORE_FAILURE
#define TARNWICK_STORE_FAILURE ""
#endif
