#pragma once

#include <functional>
#include <string>
#include <type_traits>

namespace core {

// The callbacks with which a window or the start-up sequence waits for named assets.
// `progress` takes (name, percent), (name, percent, index), (name, percent, index, speed) or
// (name, percent, index, count, speed).
class LoadResponder {
 public:
  using Two = std::function<void(const std::string& name, int percent)>;
  using Three = std::function<void(const std::string& name, int percent, int index)>;
  using Four = std::function<void(const std::string& name, int percent, int index,
                                  const std::string& speed)>;
  using Five = std::function<void(const std::string& name, int percent, int index, int count,
                                  const std::string& speed)>;

  class Progress {
   public:
    Progress() = default;
    Progress(std::nullptr_t) {}
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Progress>>>
    Progress(F fn) {
      if constexpr (std::is_invocable_v<F, const std::string&, int, int, int, const std::string&>)
        m_five = std::move(fn);
      else if constexpr (std::is_invocable_v<F, const std::string&, int, int, const std::string&>)
        m_four = std::move(fn);
      else if constexpr (std::is_invocable_v<F, const std::string&, int, int>)
        m_three = std::move(fn);
      else
        m_two = std::move(fn);
    }
    explicit operator bool() const { return m_two || m_three || m_four || m_five; }
    void operator()(const std::string& name, int percent, int index, int count,
                    const std::string& speed) const;

   private:
    Two m_two;
    Three m_three;
    Four m_four;
    Five m_five;
  };

  explicit LoadResponder(std::function<void()> onComplete = {}, Progress onProgress = {},
                         std::function<void(const std::string& name)> onError = {})
      : callback(std::move(onComplete)),
        progress(std::move(onProgress)),
        error(std::move(onError)) {}

  void lCallback() const;
  void lProgress(const std::string& name, int percent, int index, int count,
                 const std::string& speed) const;
  // The asset that could not be fetched or loaded; the load stopped there.
  void lError(const std::string& name) const;

  std::function<void()> callback;
  Progress progress;
  std::function<void(const std::string& name)> error;
};

}  // namespace core
