/*
 * Draws a country as its own picture if the sprite bank has one, otherwise as the plain flag with
 * the code in capitals.
 */
#include "multi/MultiFlag.h"

#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteBank.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void MultiFlag::Show(eng::GameObject& flag, const std::string& country) {
  const bool own = !country.empty() && eng::Graphics::sprites().Has(country);
  if (auto* image = flag.GetComponent<eng::Image>()) image->SetSprite(eng::Graphics::GetSprite(own ? country : kPlainFlag));
  eng::Transform* label = flag.transform()->Find(kCodeLabel);
  if (!label) return;
  std::string code = country;
  // toupper is undefined for most negative values, which a plain char may hold, so each character
  // goes through unsigned char first.
  for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  label->gameObject()->SetActive(!own);
  if (auto* text = label->gameObject()->GetComponent<eng::Text>()) text->text = code;
}
