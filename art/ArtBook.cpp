/*
 * Registers a painter under each sprite name and hands the sounds over to the sound module, so
 * that other code can ask for art by name. RegisterArtBook is the guarded entry: it runs
 * RegisterSprites, which covers the ships and basic bullets itself and calls one function per
 * remaining family, then the sound clips. The name builders serve both registration and lookup,
 * which keeps the two spellings equal. SpriteNames is a separate list, kept by hand and by loops,
 * and registering a sprite does not extend it.
 */
#include "art/ArtBook.h"
#include "art/sfx/Sfx.h"

#include <mutex>

#include "art/BulletArt.h"
#include "art/Sprites.h"

namespace art {

std::string ShipSprite(Element e) {
    // Indexed by the element's numeric value with no range check, so the order must match Element
    // and the value must be 0 to 4.
    static const char* names[] = {"ship_water", "ship_fire", "ship_thunder", "ship_poison", "ship_ice"};
    return names[static_cast<int>(e)];
}

std::string ShipSprite(Element e, int tier) {
    // Tiers outside 1 to 3 are clamped: value 1 with tier 5 gives "ship_fire_t3", and tier 0 gives
    // "ship_fire_t1".
    return ShipSprite(e) + (tier >= 3 ? "_t3" : tier == 2 ? "_t2" : "_t1");
}

std::string BulletSprite(Element e) {
    static const char* names[] = {"bullet_water", "bullet_fire", "bullet_thunder", "bullet_poison", "bullet_ice"};
    return names[static_cast<int>(e)];
}

void RegisterSprites() {
    for (int i = 0; i < 5; ++i) {
        auto e = static_cast<Element>(i);
        // The painter runs on first use, long after this loop has ended, so it captures the
        // element by value.
        eng::SpriteBook::Register(ShipSprite(e), [e] { return PaintShip(e); });
        // The hangar's models are drawn large, so twice the run's size.
        for (int tier : {1, 2, 3})
            eng::SpriteBook::Register(ShipSprite(e, tier), [e, tier] { return PaintShip(e, tier, 384); });
        eng::SpriteBook::Register(BulletSprite(e), [e] { return PaintPlayerBullet(Palette::Of(e)); });
    }
    eng::SpriteBook::Register("bullet_player", [] { return PaintPlayerBullet(Palette::kNode); });
    eng::SpriteBook::Register("bullet_enemy_pink", [] { return PaintEnemyBullet(Palette::kEnemyPink); });
    eng::SpriteBook::Register("bullet_enemy_orange", [] { return PaintEnemyBullet(Palette::kEnemyOrange); });
    RegisterBulletSprites();
    RegisterEnemySprites();
    RegisterEnemyKindSprites();
    RegisterItemSprites();
    RegisterUiSprites();
    RegisterQuestSprites();
    RegisterSkillIconSprites();
    RegisterRunScreenSprites();
    RegisterPulseTableSprites();
    RegisterControlSprites();
    RegisterBackgroundSprites();
    RegisterDroneSprites();
    RegisterChestSprites();
    RegisterMenuSprites();
    RegisterHangarSprites();
}

void RegisterArtBook() {
    static std::once_flag once;
    // Later calls do nothing, and a caller on another thread waits until the first has finished.
    // RegisterSprites has no such guard of its own.
    std::call_once(once, [] {
        RegisterSprites();
        sfx::RegisterSoundClips();
    });
}

const std::vector<std::string>& SpriteNames() {
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n = {
        "ship_water", "ship_fire", "ship_thunder", "ship_poison", "ship_ice",
        "enemy_dart", "enemy_saucer", "enemy_mine", "enemy_wasp", "enemy_ring", "enemy_turret", "boss_gun",
        "bullet_player", "bullet_water", "bullet_fire", "bullet_thunder", "bullet_poison", "bullet_ice",
        "bullet_enemy_pink", "bullet_enemy_orange", "node", "star_exp", "icon_coin", "icon_gem", "icon_energy",
        "panel", "button", "button_green", "button_gold", "button_blue", "button_grey", "bar_back", "bar_fill",
        "white", "circle", "fx_ring", "fx_spark", "fx_glow", "skill_card",
        "icon_pause", "icon_play", "icon_home", "icon_pulse_table", "target_marker", "icon_rate_star",
        "Ui_dailyreward_day2", "Ui_dailyreward_day5",
        "dot_on", "dot_off", "dot_off_ingame", "dot_select", "scan_bar", "icon_video", "icon_lock", "icon_piece"};
        // Run skills count from 1, unlike the active skills, drones and masteries below, which
        // count from 0.
        for (int id = 1; id <= 30; ++id) n.push_back(SkillIconSprite(id));
        for (const std::string& b : BulletSpriteNames()) n.push_back(b);
        for (const std::string& e : EnemyKindSpriteNames()) n.push_back(e);
        for (const char* c : {"joy_base", "joy_knob", "skill_button", "skill_fill", "fx_core"}) n.push_back(c);
        for (int id = 0; id < 8; ++id) n.push_back(ActiveSkillSprite(id));
        for (int id = 0; id < 8; ++id) {
            for (int tier = 1; tier <= 3; ++tier) n.push_back(DroneSprite(id, tier));
            n.push_back(DroneIconSprite(id));
            n.push_back(MasterySprite(id));
        }
        for (const char* q : {"Ui_specialgift_button_watchvideo", "Ui_specialgift_button_buy_coin", "DailyQuestOn",
                              "DailyQuestOff", "AchievementOn", "AchievementOff", "quest_box"})
            n.push_back(q);
        for (const std::string& c : ChestSpriteNames()) n.push_back(c);
        // Adds 15 names, five elements by three tiers; the names without a tier are in the literal
        // list above.
        for (int i = 0; i < 5; ++i)
            for (int tier : {1, 2, 3}) n.push_back(ShipSprite(static_cast<Element>(i), tier));
        for (const std::string& h : HangarSpriteNames()) n.push_back(h);
        return n;
    }();
    return names;
}

}  // namespace art
