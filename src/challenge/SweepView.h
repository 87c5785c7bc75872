#pragma once

#include <string>

#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"
#include "core/protocols/Value.h"
#include "platform/display/declarations.h"

namespace challenge {

class SaoDangData;

// What both sweep windows' views share. They stand among the free windows, which open over
// the others, yet each opening closes every ordinary window, the mission chooser among them.
// Their requests go without the repeat guard's record, so none drops another.
class SweepView : public core::SubView {
 public:
  void settle(const std::string& className, core::View* view, core::Controller* ctrl,
              core::Data* data, core::SuperBase* base) override;
  void clear() override {}
  // The view's redraw from the model; the listener of every request it sends.
  virtual void update() = 0;

 protected:
  std::shared_ptr<SaoDangData> model() const;
  // Shows the window now when its movie is loaded, else once it has loaded.
  void open(const std::string& asset, std::function<void()> render);
  // Closes the ordinary windows, then puts this one on the layer.
  void putOnLayer(const platform::DisplayObjectContainerPtr& content);
  // One sweep request of the five fields.
  void request(const core::ValueList& fields, const core::DataListener& listener = {});
  // The stop and close requests of the model's mission, then off the layer.
  void sendStopAndClose();
  void stopPractice();
  // The forge window on its upgrade tab.
  void openForge();

  core::DataListener m_update;  // runs update() while the view lives
};

}  // namespace challenge
