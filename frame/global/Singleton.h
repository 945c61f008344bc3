#pragma once
#include "frame/util/Singleton.h"

// The product-level services' singleton (the ZR classes): the framework's own, under its global name.
template <class T>
using Singleton = BaseFrame::Singleton<T>;
