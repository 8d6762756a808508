#include "ui/artwork.h"
#include "ui/forms.h"

namespace velmora::ui {
namespace {

platform::ControlSpec SplashTimer(const char* name, platform::Rect place, int period) {
  platform::ControlSpec timer;
  timer.kind = platform::ControlKind::Timer;
  timer.name = name;
  timer.place = place;
  timer.visible = false;
  timer.period = period;
  return timer;
}

}  // namespace

platform::WindowSpec SplashWindowSpec() {
  platform::WindowSpec design;
  design.name = kSplashWindowName;
  design.place = {50, 50, 512, 384};
  design.visibleWhenLoaded = true;
  design.background = artwork::kSplashPicture;

  // The status line: the loading writes its caption over the picture.
  platform::ControlSpec status;
  status.kind = platform::ControlKind::Label;
  status.name = "透明标签1";
  status.place = {140, 250, 226, 28};
  status.picture = artwork::kStatusLinePicture;
  design.controls.push_back(status);

  // 时钟1 starts the loading; the loading starts 时钟2, which closes the splash window.
  design.controls.push_back(SplashTimer("时钟1", {416, 112, 32, 32}, 300));
  design.controls.push_back(SplashTimer("时钟2", {432, 160, 24, 24}, 0));
  return design;
}

}  // namespace velmora::ui
