// Each topic's own pace: steps per second at which its preset orbit takes some 5 to 15 s of
// wall time (or, for a topic whose run ends by itself, its whole preset run does).
#pragma once

// The pace of topic `nr` in steps per second; 0 and numbers beyond 16 (no topic) give the
// program's plain pace.
int THEMENTEMPO(int nr);

// The pace before any topic is loaded (the intro and title) and of no topic.
inline constexpr int kGrundtempo = 100;
