#include "platform/ZRCrossPromotion.h"

// TODO: the notice request and its cache under the data directory come with the platform layer.
void ZRCrossPromotion::Init() { m_cacheFileName = kCacheFileName; }
