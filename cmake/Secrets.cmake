# The encrypted preference stores derive their names, key and IV from two passwords and
# one 8-byte salt. Entries written under one set cannot be read under another, so these
# defaults were chosen once and must never change; a release build may pass its own
# values on the command line (-DTARNWICK_PREFS_...=...) and then keep them forever.
# The values are never logged.
set(TARNWICK_PREFS_KEY_SALT_PASSWORD "105be3acf71c8c2e892c51bfb015ec2e" CACHE STRING
    "32 lowercase hex characters: password of the store key salt")
set(TARNWICK_PREFS_CIPHER_PASSWORD "2256357ad14d3a37b95c6e96a6ee8bcc" CACHE STRING
    "32 lowercase hex characters: password of the store cipher key and IV")
set(TARNWICK_PREFS_SALT_HEX "c86a248ec9ff20d5" CACHE STRING
    "16 lowercase hex characters: the 8-byte salt of both store derivations")
mark_as_advanced(TARNWICK_PREFS_KEY_SALT_PASSWORD TARNWICK_PREFS_CIPHER_PASSWORD TARNWICK_PREFS_SALT_HEX)

foreach(secret TARNWICK_PREFS_KEY_SALT_PASSWORD TARNWICK_PREFS_CIPHER_PASSWORD)
  if(NOT ${secret} MATCHES "^[0-9a-f]+$" OR NOT ${secret} MATCHES "^................................$")
    message(FATAL_ERROR "${secret} must be 32 lowercase hexadecimal characters")
  endif()
endforeach()
if(NOT TARNWICK_PREFS_SALT_HEX MATCHES "^[0-9a-f]+$" OR NOT TARNWICK_PREFS_SALT_HEX MATCHES "^................$")
  message(FATAL_ERROR "TARNWICK_PREFS_SALT_HEX must be 16 lowercase hexadecimal characters")
endif()

set(TARNWICK_PREFS_SECRET_DEFINITIONS
    TARNWICK_PREFS_KEY_SALT_PASSWORD="${TARNWICK_PREFS_KEY_SALT_PASSWORD}"
    TARNWICK_PREFS_CIPHER_PASSWORD="${TARNWICK_PREFS_CIPHER_PASSWORD}"
    TARNWICK_PREFS_SALT_HEX="${TARNWICK_PREFS_SALT_HEX}")
