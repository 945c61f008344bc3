/*
 * Finish destroys the whole game object, not just this component.
 */
#include "platform/ZRDropItem.h"

#include "engine/core/GameObject.h"

void ZRDropItem::Finish() { eng::Destroy(gameObject()); }
