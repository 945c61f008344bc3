#pragma once
#include "frame/views/ViewController.h"

// The reel view: nothing uses it beyond the base behaviour.
class RealViewController : public BaseFrame::ViewController {};
