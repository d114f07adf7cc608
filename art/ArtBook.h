#pragma once
// The game's sprites and sounds, drawn and synthesised here (no image or audio
// files ship). Register once at start-up; sprites are painted on first use.
//
// Sprite names: "ship_water", "ship_fire", "ship_thunder", "ship_poison",
// "ship_ice"; "enemy_dart", "enemy_saucer", "enemy_mine", "enemy_wasp",
// "enemy_ring", "enemy_turret"; "bullet_player", "bullet_water" ...
// "bullet_ice", "bullet_enemy_pink", "bullet_enemy_orange"; "node", "star_exp";
// "icon_coin", "icon_gem", "icon_energy"; UI: "panel", "button" (white, tinted
// by the widget), "button_green", "button_gold", "button_blue", "button_grey",
// "bar_back", "bar_fill", "white", "circle"; effects: "fx_ring", "fx_spark",
// "fx_glow"; run skills: "skill_01" ... "skill_30" (SkillIconSprite) and the
// roulette card "skill_card"; run screen: "icon_pause", "icon_play",
// "icon_home", "icon_pulse_table", "target_marker", "icon_rate_star", and the
// result panel's reward icons "Ui_dailyreward_day2" (coin) and
// "Ui_dailyreward_day5" (gem).
// controls: "joy_base", "joy_knob", "skill_button",
// "skill_fill", "active_skill_0" ... "active_skill_7" (ActiveSkillSprite), and
// the invincibility core "fx_core". Every directional sprite points up at rotation 0.
#include <string>
#include <vector>

#include "art/Palette.h"

namespace art {

void RegisterArtBook();  // sprites and sounds (art/sfx/)
void RegisterSprites();

std::string ShipSprite(Element e);
// The hangar's look of a ship by tier 1..3, drawn at twice the run's size:
// "ship_fire_t1" is the run's ship, "_t2" and "_t3" add fins and stripes.
std::string ShipSprite(Element e, int tier);
std::string BulletSprite(Element e);
// The icon of run skill 1 to 30; empty for any other id.
std::string SkillIconSprite(int id);
// The icon of active ship skill 0 to 7; empty for any other id.
std::string ActiveSkillSprite(int id);
// Hangar: the piece icons "WaterPiece" ... "IcePiece", the ship skills' icons
// "1" ... "10", "hint_hand" (a pointing hand, fingertip at the top), "rank_star",
// "arrow_next" (a chevron pointing right), "skill_lock", "hangar_pad".
const std::vector<std::string>& HangarSpriteNames();
// Support drone 0 to 7 ("drone_0" ... "drone_7"), nose up; tiers 2 and 3
// ("drone_0_t2" ...) add an orbit ring, then wing pods and a brighter glow.
std::string DroneSprite(int id, int tier = 1);
// The drone's emblem on a round badge, named after the drone ("Medic" ... "Shadow").
std::string DroneIconSprite(int id);
// The icon of mastery 0 to 7 ("mastery_0" ...); empty for any other id. Also
// "icon_lock" (locked slots) and "icon_piece" (drone pieces).
std::string MasterySprite(int id);
// The reward overlay's chests by look (0 free, 1 crude, 2 silver, 3 golden:
// "chest_free" ...); empty for any other.
std::string ChestSprite(int look);
// Those four, the rays behind an opening "chest_rays" and the "piece_badge".
const std::vector<std::string>& ChestSpriteNames();
const std::vector<std::string>& SpriteNames();
// The enemy kinds beyond the first six ("enemy_arrow" ...), "boss_01" ... "boss_08", "fx_portal".
const std::vector<std::string>& EnemyKindSpriteNames();
// The run's backdrop pieces per chapter 0 to 3: kind "map" (variant 0), "cloud"
// and "planet" (0, 1), "rock" (0 to 2), named "bg_KIND_CHAPTER_VARIANT" (the
// maps MapSprite paints for other shapes carry their canvas width as variant).
std::string BackgroundSprite(const char* kind, int chapter, int variant);
// A chapter's map painted for a view of this width over height (4:3 to 21:9),
// so that filling the view never stretches it.
std::string MapSprite(int chapter, float aspect);

}  // namespace art
