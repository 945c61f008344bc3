// Keeps the game library non-empty while its folders fill up.
namespace game {
const char* ProductName() { return "Tarnwick"; }
}  // namespace game
