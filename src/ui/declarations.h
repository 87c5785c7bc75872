/*
 * Forward-declares the ui classes and names shared pointers to many of them, so that headers can
 * mention one another's types without circular includes. Code that creates an object or reaches
 * into it still has to include that class's own header. ImageClassPtr points to a const object, so
 * its holders can read an image class but not alter it.
 */
#pragma once

#include <memory>

namespace ui {

class ImageClass;
class Skin;
class SkinClass;
class TAVOSkin;
class ButtonSkin;
class SymbolSkin;
class WindowSkin;
class WindowSkinFull;
class BackGroundImgSkin;
class SkinAble;
class DEWEvent;
class CustomComponent;
class BaseComponent;
class Slice9Img;
class Slice3Img;
class BackGroundImg;
class TxtComponent;
class Label;
class Button;
class Symbol;
class DialogBox;
class LoadInfo;
class ModelLoader;
class ModelessLoader;
class SuperLoader;

using ImageClassPtr = std::shared_ptr<const ImageClass>;
using SkinPtr = std::shared_ptr<Skin>;
using CustomComponentPtr = std::shared_ptr<CustomComponent>;
using Slice9ImgPtr = std::shared_ptr<Slice9Img>;
using Slice3ImgPtr = std::shared_ptr<Slice3Img>;
using BackGroundImgPtr = std::shared_ptr<BackGroundImg>;
using LabelPtr = std::shared_ptr<Label>;
using ButtonPtr = std::shared_ptr<Button>;
using SymbolPtr = std::shared_ptr<Symbol>;
using DialogBoxPtr = std::shared_ptr<DialogBox>;
using LoadInfoPtr = std::shared_ptr<LoadInfo>;
using ModelLoaderPtr = std::shared_ptr<ModelLoader>;
using ModelessLoaderPtr = std::shared_ptr<ModelessLoader>;
using SuperLoaderPtr = std::shared_ptr<SuperLoader>;

}  // namespace ui
