#pragma once

// What a chapter asks of the player; stored by the chapter builder and
// checked by the play area every frame.
enum class ObjectiveKind : int {
    DestroyAsteroids = 0,
    DestroyEnemies = 1,
    RescueDisabledShips = 2,
    RescueDisabledShipsAlt = 3,
    TouchCometAfterEnemies = 4,
    BoardFreighter = 5,
    ReachPlanet = 6,
    CaptureSatellites = 7,
    DestroyBasesCollectItem = 8,
    DestroyStationThenEnterWormhole = 9,
    DefendCommandShip = 10,
    RescueThenDestroyEnemies = 11,
    DestroyAsteroidBasesThenDock = 12,
    CollectCrystals = 13,
    DestroyEnemiesSpareFreighters = 14,
    ProtectSpaceStation = 15,
    DestroyEnemiesSpareStation = 16,
    DestroyComTowersAndPlants = 17
};
