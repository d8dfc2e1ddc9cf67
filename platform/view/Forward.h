/*
 * Forward-declares the toolkit's view and controller classes so headers can name them without
 * their definitions, and names shared pointers to views and screens.
 */
#pragma once

#include <memory>

namespace platform {

class Application;
class BarButtonItem;
class Control;
class GestureRecognizer;
class GraphicsContext;
class Layer;
class NavigationBar;
class NavigationController;
class NavigationItem;
class PopoverController;
class Responder;
class Storyboard;
class TapGestureRecognizer;
class Toolbar;
class View;
class ViewController;
class Window;

using ViewRef = std::shared_ptr<View>;
using ViewControllerRef = std::shared_ptr<ViewController>;

} // namespace platform
