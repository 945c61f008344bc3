#include "frame/global/ZRShaderManager.h"

// TODO: the shaders are looked up once the engine carries materials; until then none is found.
bool ZRShaderManager::LoadShaderFiles() { return _isLoad; }
