#pragma once
// The wave lists a chapter is played from, and their check at start. Entry n-1
// of a chapter is wave n; a formation wave lists formation ids (a repeated id
// is likelier), a boss wave holds its boss id (1..8) first, a package wave's
// list is never read.
#include <string>
#include <vector>

struct FormationInfo {
    int formationId = 0;
};

struct WaveData {
    std::vector<FormationInfo> formationInfos;
};

struct CampaignData {
    std::vector<WaveData> wave;
};

namespace waves {

// Every problem of the lists (wrong counts, empty or unknown formation lists,
// boss ids out of 1..8), one line each; empty when they are sound.
std::vector<std::string> CheckCampaign(const std::vector<CampaignData>& campaign);

// The wave's list, or nullptr when the chapter or wave has no entry.
const WaveData* FindWave(const std::vector<CampaignData>& campaign, int chapter, int wave);

// Builds a chapter from plain rows of ids (the scene's tables).
CampaignData MakeChapter(const std::vector<std::vector<int>>& rows);

}  // namespace waves
