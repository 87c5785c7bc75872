// Building display objects from a movie's symbols.
#include <map>
#include <stdexcept>

#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/movie/ApplicationDomain.h"
#include "platform/movie/DesignerParameters.h"
#include "platform/movie/Movie.h"
#include "platform/movie/PlacedInstance.h"
#include "platform/text/TextField.h"

namespace platform {

namespace {

constexpr int kMaxBuildDepth = 64;

// Texts take their placed size as their box, controls take their scale from the factory.
bool placedByScale(ChildKind kind) { return kind != ChildKind::Text && kind != ChildKind::Control; }

void applyPlacement(DisplayObject& object, const ChildSpec& child, bool withScale) {
  object.setName(child.name);
  object.setX(child.x);
  object.setY(child.y);
  if (withScale) {
    object.setRotation(0);
    if (child.width)
      object.setWidth(*child.width);
    else
      object.setScaleX(child.scaleX);
    if (child.height)
      object.setHeight(*child.height);
    else
      object.setScaleY(child.scaleY);
  }
  object.setRotation(child.rotation);
  object.setAlpha(child.alpha);
  object.setVisible(child.visible);
}

TextFormatAlign alignOf(const std::string& align) {
  static const std::map<std::string, TextFormatAlign> kAligns = {
      {"left", TextFormatAlign::Left},
      {"center", TextFormatAlign::Center},
      {"right", TextFormatAlign::Right}};
  return kAligns.at(align);
}

TextFieldAutoSize autoSizeOf(const std::string& mode) {
  static const std::map<std::string, TextFieldAutoSize> kModes = {
      {"none", TextFieldAutoSize::None},
      {"left", TextFieldAutoSize::Left},
      {"center", TextFieldAutoSize::Center},
      {"right", TextFieldAutoSize::Right}};
  return kModes.at(mode);
}

// Keeps the depth count right however building ends.
class DepthGuard {
 public:
  DepthGuard(int& depth, const std::string& movie) : m_depth(depth) {
    if (++m_depth > kMaxBuildDepth) {
      --m_depth;
      throw std::runtime_error("Symbols of " + movie + " are nested too deeply");
    }
  }
  ~DepthGuard() { --m_depth; }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;

 private:
  int& m_depth;
};

}  // namespace

DisplayObjectPtr Movie::build(const SymbolSpec& symbol) {
  const DepthGuard guard(m_depth, m_name);
  switch (symbol.kind) {
    case SymbolKind::MovieClip:
      return buildClip(symbol);
    case SymbolKind::Button: {
      DisplayObjectPtr up = buildState(symbol.up);
      DisplayObjectPtr over = symbol.over.empty() ? up : buildState(symbol.over);
      DisplayObjectPtr down = symbol.down.empty() ? over : buildState(symbol.down);
      DisplayObjectPtr hit = symbol.hit.empty() ? up : buildState(symbol.hit);
      return std::make_shared<SimpleButton>(up, over, down, hit);
    }
    default: {
      auto sprite = std::make_shared<Sprite>();
      for (const ChildSpec& child : symbol.children) sprite->addChild(buildChild(child));
      return sprite;
    }
  }
}

DisplayObjectPtr Movie::buildState(const std::vector<ChildSpec>& children) {
  auto state = std::make_shared<Sprite>();
  for (const ChildSpec& child : children) state->addChild(buildChild(child));
  return state;
}

// A child named on consecutive frames with the same kind and class stays one object; each
// frame carries its own placement of it.
DisplayObjectPtr Movie::buildClip(const SymbolSpec& symbol) {
  struct Kept {
    const ChildSpec* spec;
    DisplayObjectPtr object;
  };
  std::vector<TimelineFrame> frames;
  std::vector<FrameLabel> labels;
  std::map<std::string, Kept> previous;
  for (std::size_t i = 0; i < symbol.frames.size(); ++i) {
    const FrameSpec& frame = symbol.frames[i];
    if (!frame.label.empty()) labels.push_back({frame.label, static_cast<int>(i) + 1});
    std::map<std::string, Kept> current;
    TimelineFrame timeline;
    for (const ChildSpec& child : frame.children) {
      DisplayObjectPtr object;
      const auto kept = child.name.empty() ? previous.end() : previous.find(child.name);
      if (kept != previous.end() && kept->second.spec->kind == child.kind &&
          kept->second.spec->className == child.className) {
        object = kept->second.object;
        previous.erase(kept);  // a second child of that name on this frame is another object
        applyPlacement(*object, child, placedByScale(child.kind));
      } else {
        object = buildChild(child);
      }
      if (!child.name.empty()) current[child.name] = {&child, object};
      timeline.push_back({object, object->matrix(), child.alpha});
    }
    previous = std::move(current);
    frames.push_back(std::move(timeline));
  }
  auto clip = std::make_shared<MovieClip>();
  clip->setTimeline(std::move(frames));
  clip->setLabels(std::move(labels));
  return clip;
}

DisplayObjectPtr Movie::buildChild(const ChildSpec& child) {
  DisplayObjectPtr object;
  switch (child.kind) {
    case ChildKind::Control:
      return buildControl(child);
    case ChildKind::Shape:
      object = buildShape(child);
      break;
    case ChildKind::Text:
      object = buildText(child);
      break;
    case ChildKind::Bitmap:
      object = std::make_shared<Bitmap>(getBitmapData(child.className));
      break;
    case ChildKind::Symbol: {
      const ClassDefinitionPtr definition = m_domain->getDefinition(child.className);
      if (definition->isCode()) return buildControl(child);
      object = m_domain->createInstance(child.className);
      break;
    }
  }
  applyPlacement(*object, child, placedByScale(child.kind));
  return object;
}

// Two phases: the game's factory builds the control from its placed children and its
// placement, then the placement's position and the designer's parameters are applied.
// A class the game does not define falls back to the movie's symbol of that name.
DisplayObjectPtr Movie::buildControl(const ChildSpec& child) {
  const ClassDefinitionPtr definition = m_domain->getDefinition(child.className);
  if (!definition->isCode()) {
    DisplayObjectPtr object = m_domain->createInstance(child.className);
    applyPlacement(*object, child, true);
    return object;
  }
  const DepthGuard guard(m_depth, m_name);
  PlacedInstance placed;
  placed.placed = true;
  for (const ChildSpec& inner : child.children) placed.children.push_back(buildChild(inner));
  placed.scaleX = child.scaleX;
  placed.scaleY = child.scaleY;
  placed.width = child.width;
  placed.height = child.height;
  DisplayObjectPtr object = definition->factory()(placed);
  if (!object)
    throw std::runtime_error("The factory of class " + child.className + " made nothing");
  applyPlacement(*object, child, false);
  if (auto* settable = dynamic_cast<DesignerParameters*>(object.get()))
    for (const auto& [name, value] : child.parameters) settable->setDesignerParameter(name, value);
  return object;
}

DisplayObjectPtr Movie::buildShape(const ChildSpec& child) const {
  auto shape = std::make_shared<Shape>();
  Graphics& g = shape->graphics();
  for (const ShapeRect& r : child.rects) {
    g.beginFill(r.color, r.alpha);
    if (r.radius > 0)
      g.drawRoundRect(r.x, r.y, r.width, r.height, 2 * r.radius, 2 * r.radius);
    else
      g.drawRect(r.x, r.y, r.width, r.height);
    g.endFill();
  }
  return shape;
}

// The placed width and height of a text are its box, not a scale.
DisplayObjectPtr Movie::buildText(const ChildSpec& child) const {
  const TextSpec& spec = child.text;
  auto field = std::make_shared<TextField>();
  field->setType(spec.input ? TextFieldType::Input : TextFieldType::Dynamic);
  field->setMultiline(spec.multiline);
  field->setWordWrap(spec.wordWrap);
  field->setSelectable(spec.selectable);
  if (!spec.restrict.empty()) field->setRestrict(spec.restrict);
  TextFormat format;
  if (!spec.font.empty()) format.font = spec.font;
  format.size = spec.size;
  format.color = spec.color;
  format.bold = spec.bold;
  format.align = alignOf(spec.align);
  field->setDefaultTextFormat(format);
  if (child.width) field->setWidth(*child.width);
  if (child.height) field->setHeight(*child.height);
  field->setScaleX(child.scaleX);
  field->setScaleY(child.scaleY);
  if (spec.html)
    field->setHtmlText(spec.content);
  else
    field->setText(spec.content);
  field->setAutoSize(autoSizeOf(spec.autoSize));
  return field;
}

}  // namespace platform
