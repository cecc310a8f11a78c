#pragma once

// `Matches` and `Points` are sums: whole numbers, exact up to 2^24. Times are seconds, and a `BestTime`
// of 0 means that there is none yet. Play time is not added up: every `Playtime` and `Time` stays 0.
namespace Brevmoor::Velkos {

struct VelkosTotalsStatsList {
  float Matches = 0;
  float Playtime = 0;
  float Points = 0;
};

struct VelkosClassicTypeStatsList {
  int Clears = 0;
  float Playtime = 0;
  float Points = 0;
  float BestTime = 0;  // The shortest.
  int BestScore = 0;
};

struct VelkosCubeAttackStatsList {
  float Matches = 0;
  float Playtime = 0;
  float Points = 0;
  int BestMatches = 0;
  float BestTime = 0;  // The longest.
  int BestScore = 0;
};

struct VelkosRotateModesTotalsList {
  int Clears = 0;
  float Playtime = 0;
  float Points = 0;
};

struct VelkosRotateModesStatsList {
  VelkosRotateModesTotalsList Totals;
  VelkosClassicTypeStatsList Up, Down, Left, Right, UpLeft, UpRight, DownLeft, DownRight;
};

struct VelkosTimedAndMatchesModesTotalsList {
  float Matches = 0;
  float Time = 0;
};

struct VelkosTimedModeStatsList {
  int Clears = 0;
  float Matches = 0;
  int BestMatches = 0;
};

struct VelkosTimedModesStatsList {
  VelkosTimedAndMatchesModesTotalsList Totals;
  VelkosTimedModeStatsList OneMinute, TwoMinutes, FiveMinutes, TenMinutes;
};

struct VelkosMatchesModeStatsList {
  int Clears = 0;
  float Playtime = 0;
  float BestTime = 0;  // The shortest.
};

struct VelkosMatchesModesStatsList {
  VelkosTimedAndMatchesModesTotalsList Totals;
  VelkosMatchesModeStatsList Twenty, Fifty, Hundred;
};

struct VelkosPuzzlesModeTotalsList {
  int PuzzleClears = 0;
};

struct VelkosVsClassicTypeStatsList {
  int Played = 0;
  float Playtime = 0;
  int Won = 0;
};

// The statistics of one time range.
struct VelkosStatsList {
  VelkosTotalsStatsList Totals;
  VelkosClassicTypeStatsList SpClassic;
  VelkosCubeAttackStatsList SpCubeAttack;
  VelkosClassicTypeStatsList SpStationary;
  VelkosRotateModesStatsList SpRotate;
  VelkosTimedModesStatsList SpTimeLimit;
  VelkosMatchesModesStatsList SpMatches;
  VelkosClassicTypeStatsList SpPoker;
  VelkosPuzzlesModeTotalsList SpPuzzles;
  VelkosClassicTypeStatsList CoOpClassic;
  VelkosVsClassicTypeStatsList VsClassic;
};

}  // namespace Brevmoor::Velkos
