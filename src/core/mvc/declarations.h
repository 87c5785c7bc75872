/*
 * Forward declarations and shared pointer aliases that let the registry headers name each other's
 * classes without including them; code that uses a class's members still needs its full header.
 */
#pragma once

#include <memory>

namespace core {

class ClassDef;
class Controller;
class ControllerBase;
class Data;
class DataBase;
class LoadResponder;
class SubController;
class SubData;
class SubView;
class SuperBase;
class SuperSubBase;
class View;
class ViewBase;

using LoadResponderPtr = std::shared_ptr<LoadResponder>;
using SubControllerPtr = std::shared_ptr<SubController>;
using SubDataPtr = std::shared_ptr<SubData>;
using SubViewPtr = std::shared_ptr<SubView>;
using SuperSubBasePtr = std::shared_ptr<SuperSubBase>;

}  // namespace core
