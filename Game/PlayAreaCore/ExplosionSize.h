#pragma once

// How big a blast is: it picks the explosion's pool, its particles' pictures
// and sizes, its sound and whether it bursts a second time.
enum class ExplosionSize : int { Small = 0, Medium = 1, Large = 2 };
