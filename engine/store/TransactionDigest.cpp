/*
 * Keeps the first eight hex digits of the id's MD5, so equal ids give equal digests.
 */
#include "engine/store/TransactionDigest.h"

#include "engine/crypto/Md5.h"

namespace eng {

std::string TransactionDigest::Of(const std::string& transactionId) { return "#" + Md5::Hex(transactionId).substr(0, 8); }

}  // namespace eng
