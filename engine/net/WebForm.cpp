/*
 * Joins the fields into one body string, putting '&' before each field after the first.
 */
#include "engine/net/WebForm.h"

#include "engine/net/UrlEncoding.h"

namespace eng {

std::string WebForm::Encoded() const {
  std::string body;
  for (const auto& [name, value] : fields_) {
    if (!body.empty()) body += '&';
    body += PercentEncode(name) + '=' + PercentEncode(value);
  }
  return body;
}

}  // namespace eng
