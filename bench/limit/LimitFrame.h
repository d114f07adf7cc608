#pragma once
// The floor under the heavy combat frame: its irreducible work in plain
// arrays. Every bullet and enemy moves; every player bullet is tested against
// the enemies near it through a uniform grid rebuilt each frame (a counting
// sort by cell), every enemy round against the ship; each hit is written down
// and its bullet fired again from the ship, so the counts hold. Header-only,
// so the heavy frame's program runs it in its own process, frame for frame.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Math.h"

namespace bench {

class LimitFrame {
public:
    struct Field {
        int enemies = 200, playerBullets = 1000, enemyBullets = 1000;
    };
    struct Hit {
        int32_t bullet, target;  // target -1: the ship
    };

    explicit LimitFrame(Field f) {
        for (int i = 0; i < f.enemies; ++i)
            enemies_.push_back({R(-kHalfW, kHalfW), R(0, kHalfH), R(-1, 1), R(-1, 1)});
        for (int i = 0; i < f.playerBullets; ++i) {
            Body b{};
            Fire(b, kPlayerSpeed);
            b.x += b.vx * R(0, 1);  // part-way up the screen
            b.y += b.vy * R(0, 1);
            playerBullets_.push_back(b);
        }
        for (int i = 0; i < f.enemyBullets; ++i) {
            const Body& from = enemies_[static_cast<size_t>(i) % enemies_.size()];
            const float a = R(0, 6.2831853f);
            enemyBullets_.push_back({from.x, from.y, kRoundSpeed * Cos(a), kRoundSpeed * Sin(a)});
        }
        cellStart_.resize(kCols * kRows + 1);
        hits_.reserve(static_cast<size_t>(f.playerBullets + f.enemyBullets));
    }

    // One frame of dt seconds; returns the hits it wrote.
    size_t Step(float dt) {
        hits_.clear();
        for (Body& e : enemies_) {
            e.x += e.vx * dt;
            e.y += e.vy * dt;
            if (e.x < -kHalfW || e.x > kHalfW) e.vx = -e.vx;
            if (e.y < 0 || e.y > kHalfH) e.vy = -e.vy;  // the enemies keep to the upper half
        }
        BuildGrid();
        const float reach = kEnemyRadius + kPlayerRadius;
        for (size_t i = 0; i < playerBullets_.size(); ++i) {
            Body& b = playerBullets_[i];
            b.x += b.vx * dt;
            b.y += b.vy * dt;
            if (Outside(b)) {
                Fire(b, kPlayerSpeed);
                continue;
            }
            const int cx = Col(b.x), cy = Row(b.y);
            int hit = -1;
            for (int y = std::max(cy - 1, 0); y <= std::min(cy + 1, kRows - 1) && hit < 0; ++y)
                for (int x = std::max(cx - 1, 0); x <= std::min(cx + 1, kCols - 1) && hit < 0; ++x) {
                    const int cell = y * kCols + x;
                    for (uint32_t k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k) {
                        const Body& e = enemies_[sorted_[k]];
                        const float dx = e.x - b.x, dy = e.y - b.y;
                        if (dx * dx + dy * dy < reach * reach) {
                            hit = static_cast<int>(sorted_[k]);
                            break;
                        }
                    }
                }
            if (hit >= 0) {
                hits_.push_back({static_cast<int32_t>(i), hit});
                Fire(b, kPlayerSpeed);
            }
        }
        const float shipReach = kShipRadius + kRoundRadius;
        for (size_t i = 0; i < enemyBullets_.size(); ++i) {
            Body& b = enemyBullets_[i];
            b.x += b.vx * dt;
            b.y += b.vy * dt;
            const float dx = b.x - kShipX, dy = b.y - kShipY;
            const bool hit = dx * dx + dy * dy < shipReach * shipReach;
            if (hit) hits_.push_back({static_cast<int32_t>(i), -1});
            if (hit || Outside(b)) {
                const Body& from = enemies_[i % enemies_.size()];
                b.x = from.x;
                b.y = from.y;
            }
        }
        return hits_.size();
    }

private:
    struct Body {
        float x, y, vx, vy;
    };
    static constexpr float kHalfW = 10.0f, kHalfH = 5.6f;  // the camera's view at size 5.6
    static constexpr float kCell = 1.0f;
    static constexpr int kCols = 20, kRows = 12;
    static_assert(kCols * kCell >= 2 * kHalfW && kRows * kCell >= 2 * kHalfH, "the grid covers the field");
    static constexpr float kEnemyRadius = 0.45f, kPlayerRadius = 0.22f, kRoundRadius = 0.16f, kShipRadius = 0.4f;
    static constexpr float kPlayerSpeed = 22.0f, kRoundSpeed = 6.0f;
    static constexpr float kShipX = 0.0f, kShipY = -4.0f;

    // Its own draws: the game's generator, which the heavy frame beside it
    // uses, is left alone.
    float R(float a, float b) { return a + (b - a) * std::uniform_real_distribution<float>(0.0f, 1.0f)(rng_); }
    static float Cos(float a) { return std::cos(a); }
    static float Sin(float a) { return std::sin(a); }
    static bool Outside(const Body& b) { return b.x < -kHalfW || b.x > kHalfW || b.y < -kHalfH || b.y > kHalfH; }
    static int Col(float x) { return std::clamp(static_cast<int>((x + kHalfW) / kCell), 0, kCols - 1); }
    static int Row(float y) { return std::clamp(static_cast<int>((y + kHalfH) / kCell), 0, kRows - 1); }
    void Fire(Body& b, float speed) {
        const float a = R(45, 135) * eng::kDeg2Rad;
        b = {kShipX, kShipY, speed * Cos(a), speed * Sin(a)};
    }
    // Enemies by cell: counted, then placed.
    void BuildGrid() {
        std::fill(cellStart_.begin(), cellStart_.end(), 0u);
        cellOf_.resize(enemies_.size());
        for (size_t i = 0; i < enemies_.size(); ++i) {
            cellOf_[i] = Row(enemies_[i].y) * kCols + Col(enemies_[i].x);
            ++cellStart_[static_cast<size_t>(cellOf_[i]) + 1];
        }
        for (size_t c = 1; c < cellStart_.size(); ++c) cellStart_[c] += cellStart_[c - 1];
        fill_.assign(cellStart_.begin(), cellStart_.end() - 1);
        sorted_.resize(enemies_.size());
        for (size_t i = 0; i < enemies_.size(); ++i) sorted_[fill_[static_cast<size_t>(cellOf_[i])]++] = static_cast<uint32_t>(i);
    }

    std::vector<Body> enemies_, playerBullets_, enemyBullets_;
    std::mt19937 rng_{5};
    std::vector<uint32_t> cellStart_, fill_, sorted_;
    std::vector<int> cellOf_;
    std::vector<Hit> hits_;
};

}  // namespace bench
