#pragma once

#include <string>
#include <utility>
#include <vector>

namespace platform {

// The address of an HTTP GET and the query variables appended to it.
class URLRequest {
 public:
  explicit URLRequest(std::string url = {}) : url(std::move(url)) {}

  // Variables keep the order they were set in; setting a name again replaces its value.
  void setVariable(const std::string& name, std::string value);
  const std::vector<std::pair<std::string, std::string>>& variables() const { return m_variables; }

  // The URL with the variables URL-encoded after "?" (or "&" when it already has a query).
  std::string fullUrl() const;
  // Percent-encodes everything but letters, digits and "-_.~".
  static std::string encode(const std::string& text);

  std::string url;

 private:
  std::vector<std::pair<std::string, std::string>> m_variables;
};

}  // namespace platform
