/*
 * Checks wave lists, looks them up and builds them from rows of ids. The check gathers problems
 * instead of stopping at the first, and judges each wave by the kind its number gives. Chapters
 * are indexed from 0, while waves are numbered from 1.
 */
#include "enemies/CampaignData.h"

#include "enemies/FormationTable.h"
#include "enemies/WaveRules.h"

namespace waves {

std::vector<std::string> CheckCampaign(const std::vector<CampaignData>& campaign) {
    std::vector<std::string> problems;
    if (campaign.size() != kChapters)
        problems.push_back("campaign holds " + std::to_string(campaign.size()) + " chapters, not 4");
    for (size_t ch = 0; ch < campaign.size(); ++ch) {
        const auto& waves = campaign[ch].wave;
        const std::string where = "chapter " + std::to_string(ch + 1);
        if (waves.size() != kWavesPerChapter)
            problems.push_back(where + " holds " + std::to_string(waves.size()) + " waves, not 40");
        // The second bound leaves surplus waves unchecked; the wrong count has already been
        // reported above.
        for (size_t i = 0; i < waves.size() && i < kWavesPerChapter; ++i) {
            const int w = static_cast<int>(i) + 1;
            const auto& list = waves[i].formationInfos;
            const std::string at = where + " wave " + std::to_string(w);
            switch (KindOf(w)) {
                case WaveKind::Package: break;
                case WaveKind::Boss:
                    // Only the first entry is read as the boss id, and the empty test has to come
                    // first because list[0] needs an element.
                    if (list.empty() || list[0].formationId < 1 || list[0].formationId > 8)
                        problems.push_back(at + ": boss id must be 1..8");
                    break;
                case WaveKind::Formations:
                    if (list.empty()) problems.push_back(at + ": no formations");
                    // An unknown id that is repeated is reported once per entry.
                    for (const auto& f : list)
                        if (!formations::Find(f.formationId))
                            problems.push_back(at + ": unknown formation " + std::to_string(f.formationId));
                    break;
            }
        }
    }
    return problems;
}

const WaveData* FindWave(const std::vector<CampaignData>& campaign, int chapter, int wave) {
    if (chapter < 0 || chapter >= static_cast<int>(campaign.size())) return nullptr;
    const auto& waves = campaign[chapter].wave;
    if (wave < 1 || wave > static_cast<int>(waves.size())) return nullptr;
    // Chapter 0, wave 1 reads index 0. The pointer aims into campaign, so it holds only while
    // those vectors stay unchanged.
    return &waves[wave - 1];
}

CampaignData MakeChapter(const std::vector<std::vector<int>>& rows) {
    CampaignData c;
    c.wave.reserve(rows.size());
    for (const auto& row : rows) {
        WaveData w;
        for (int id : row) w.formationInfos.push_back({id});
        c.wave.push_back(std::move(w));
    }
    return c;
}

}  // namespace waves
