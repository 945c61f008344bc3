#pragma once

// The fish-model shader kinds ("Specail" is the name the shader table has always used).
enum class eZRShaderType { Normal = 0, Specail = 1, Max = 2 };
