#pragma once
#include <string>
#include <utility>
#include <vector>

namespace eng {

// Fields of a form post, sent in the order they were added as application/x-www-form-urlencoded.
class WebForm {
 public:
  void AddField(std::string name, std::string value) { fields_.emplace_back(std::move(name), std::move(value)); }
  const std::vector<std::pair<std::string, std::string>>& fields() const { return fields_; }
  // "name=value&name=value", each part percent-encoded.
  std::string Encoded() const;

 private:
  std::vector<std::pair<std::string, std::string>> fields_;
};

}  // namespace eng
