#include "ChapterFaces.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Look.h"
#include "Paint.h"
#include "Planets.h"
#include "Scenery.h"
#include "Ships.h"
#include "Tiles.h"

namespace {

// Positions and sizes in a scene are shares of the scene's box: x from the
// left, y from the top, sizes of its width.

// A craft in a scene, turned `angle` degrees counter-clockwise from facing
// right; a centipede or millipede head trails `links` segments behind it.
struct Actor {
    Craft craft;
    double x, y, width;
    double angle = 0;
    int links = 0;
    double alpha = 1;
};

enum class Prop {
    Asteroids,
    Comet,
    Wormhole,
    AsteroidBase,
    DataCrystals,
    DilithiumCrystals,
    Clouds,
    ConstructionBays,
    ComTowerAndPlant,
};

struct PropSpot {
    Prop prop;
    double x, y, size;
};

struct PlanetSpot {
    PlanetKind kind;
    double x, y, radius;
};

enum class Ground { None, Basin, Highland, Crust, Moss };

struct ChapterScene {
    Backdrop backdrop;
    Ground ground;
    std::vector<PlanetSpot> planets;
    std::vector<PropSpot> props;
    std::vector<Actor> cast;
};

using B = Backdrop;
using C = Craft;
using P = PlanetKind;

// Each chapter's scene, from the foes, allies and places the chapter holds.
const std::vector<ChapterScene>& chapterScenes() {
    static const std::vector<ChapterScene> scenes = {
        // 1: asteroids to clear near the Earth, a lone scout coming.
        {B::Faint1,
         Ground::None,
         {{P::Earth2, 0.28, 0.74, 0.3}, {P::Moon, 0.86, 0.12, 0.1}},
         {{Prop::Asteroids, 0, 0, 0}},
         {{C::Player, 0.3, 0.3, 0.3, 10}, {C::Scout, 0.76, 0.42, 0.24, 190}}},
        // 2: the earth station and its escorts against waves of raiders.
        {B::Faint1,
         Ground::None,
         {{P::Moon2, 0.16, 0.84, 0.3}, {P::Earth, 0.88, 0.1, 0.1}},
         {},
         {{C::EarthStation, 0.58, 0.6, 0.5},
          {C::EarthShip, 0.24, 0.36, 0.22, 30},
          {C::Scout, 0.78, 0.2, 0.2, 210},
          {C::Bomber, 0.42, 0.14, 0.2, 230}}},
        // 3: a mother ship and its fighters over a red planet.
        {B::Faint1,
         Ground::None,
         {{P::Mars, 0.84, 0.82, 0.3}},
         {},
         {{C::MotherShip, 0.56, 0.42, 0.66, 190},
          {C::Fighter, 0.2, 0.18, 0.2, 340},
          {C::Player, 0.22, 0.78, 0.26, 40}}},
        // 4: towing disabled ships home through the asteroid belt.
        {B::Faint1,
         Ground::None,
         {},
         {{Prop::Asteroids, 0, 0, 0}},
         {{C::EarthCommandShip, 0.42, 0.42, 0.62, 0},
          {C::EarthShip, 0.78, 0.76, 0.2, 130},
          {C::Player, 0.62, 0.8, 0.22, 200}}},
        // 5: gun satellites round a giant planet, an ace in the waves.
        {B::Faint1,
         Ground::None,
         {{P::Jupiter, 0.92, 0.12, 0.42}},
         {},
         {{C::GunSatellite, 0.26, 0.3, 0.22, 90},
          {C::GunSatellite, 0.66, 0.62, 0.22, 90},
          {C::Ace1, 0.36, 0.76, 0.32, 20},
          {C::Player, 0.8, 0.86, 0.2, 160}}},
        // 6: mother ships and aces at the ringed planet, the command ship
        // fighting beside the player.
        {B::Faint1,
         Ground::None,
         {{P::Saturn, 0.76, 0.22, 0.2}},
         {},
         {{C::EarthCommandShip, 0.3, 0.62, 0.5, 20},
          {C::MotherShip, 0.72, 0.74, 0.4, 200},
          {C::Ace2, 0.3, 0.2, 0.22, 330}}},
        // 7: the centipede uncoils by the blue planet.
        {B::Faint1,
         Ground::None,
         {{P::Neptune, 0.22, 0.22, 0.26}},
         {},
         {{C::CentipedeHead, 0.26, 0.66, 0.22, 200, 6}, {C::Player, 0.76, 0.86, 0.22, 150}}},
        // 8: the command ship waits for the captured alien, the aces close in.
        {B::Faint1,
         Ground::None,
         {{P::Pluto, 0.84, 0.16, 0.14}},
         {},
         {{C::EarthCommandShip, 0.36, 0.52, 0.52, 10},
          {C::Scout, 0.82, 0.44, 0.2, 250},
          {C::Ace3, 0.74, 0.8, 0.26, 150},
          {C::Ace1, 0.2, 0.16, 0.22, 320}}},
        // 9: four waves of aces, then the comet.
        {B::Green4,
         Ground::None,
         {},
         {{Prop::Comet, 0, 0, 0}},
         {{C::Ace1, 0.3, 0.46, 0.3, 20},
          {C::Ace2, 0.74, 0.66, 0.3, 160},
          {C::Ace3, 0.5, 0.84, 0.28, 80},
          {C::Player, 0.2, 0.8, 0.2, 45}}},
        // 10: satellites to capture beside the comet.
        {B::Green2,
         Ground::None,
         {},
         {{Prop::Comet, 0, 0, 0}},
         {{C::CaptureSatellite, 0.2, 0.5, 0.2},
          {C::CaptureSatellite, 0.52, 0.64, 0.2},
          {C::CaptureSatellite, 0.82, 0.5, 0.2},
          {C::Player, 0.34, 0.84, 0.24, 20}}},
        // 11: the freighter to board, its mother ship guarding it.
        {B::Green10,
         Ground::None,
         {{P::RockPlanet, 0.18, 0.18, 0.24}},
         {},
         {{C::Freighter, 0.6, 0.5, 0.52, 180},
          {C::MotherShip, 0.76, 0.14, 0.34, 200},
          {C::Player, 0.22, 0.8, 0.24, 20}}},
        // 12: a dash through the asteroid field to the planet.
        {B::Green7,
         Ground::None,
         {{P::EarthLike, 0.12, 0.88, 0.3}},
         {{Prop::Asteroids, 0, 0, 0}},
         {{C::Freighter, 0.62, 0.32, 0.4, 200},
          {C::AssaultShip, 0.74, 0.74, 0.3, 160},
          {C::Player, 0.36, 0.6, 0.22, 225}}},
        // 13: ground bases on the basalt basin, clouds drifting over.
        {B::Faint1,
         Ground::Basin,
         {},
         {{Prop::Clouds, 0, 0, 0}},
         {{C::AlienBase, 0.28, 0.36, 0.26},
          {C::AlienBase, 0.72, 0.6, 0.26},
          {C::Scout, 0.74, 0.18, 0.2, 200},
          {C::Player, 0.3, 0.8, 0.24, 20}}},
        // 14: assault ships in the asteroid field by an earth-like world.
        {B::Green7,
         Ground::None,
         {{P::EarthLike, 0.8, 0.18, 0.24}},
         {{Prop::Asteroids, 0, 0, 0}},
         {{C::AssaultShip, 0.42, 0.5, 0.44, 200},
          {C::AssaultShip, 0.78, 0.78, 0.3, 150},
          {C::Player, 0.2, 0.22, 0.22, 340}}},
        // 15: capital ships guarding the satellites.
        {B::Green5,
         Ground::None,
         {},
         {},
         {{C::CapitalShip2, 0.52, 0.42, 0.86, 180},
          {C::CaptureSatellite, 0.2, 0.82, 0.16},
          {C::CaptureSatellite, 0.8, 0.84, 0.16},
          {C::MotherShip, 0.26, 0.1, 0.3, 190}}},
        // 16: the alien space station, and the wormhole beyond it.
        {B::Green5,
         Ground::None,
         {{P::RockPlanet, 0.12, 0.12, 0.2}},
         {{Prop::Wormhole, 0.8, 0.8, 0.44}},
         {{C::AlienStation, 0.46, 0.44, 0.56}, {C::Player, 0.24, 0.84, 0.2, 30}}},
        // 17: the jovian carrier against a capital ship.
        {B::DarkBlue1,
         Ground::None,
         {},
         {},
         {{C::JovianBaseShip, 0.3, 0.66, 0.44},
          {C::CapitalShip2, 0.64, 0.3, 0.72, 200},
          {C::Fighter, 0.82, 0.76, 0.16, 150}}},
        // 18: six freighters in two rows, the jovian carrier beside the start.
        {B::DarkBlue1,
         Ground::None,
         {{P::RockPlanet, 0.84, 0.88, 0.26}},
         {},
         {{C::Freighter, 0.2, 0.18, 0.28, 180},
          {C::Freighter, 0.5, 0.18, 0.28, 180},
          {C::Freighter, 0.8, 0.18, 0.28, 180},
          {C::Freighter, 0.35, 0.42, 0.28, 180},
          {C::Freighter, 0.65, 0.42, 0.28, 180},
          {C::JovianBaseShip, 0.3, 0.74, 0.3}}},
        // 19: a station among the asteroids, the jovian carrier standing by.
        {B::DarkBlue1,
         Ground::None,
         {{P::RockPlanet, 0.08, 0.9, 0.24}},
         {{Prop::Asteroids, 0, 0, 0}},
         {{C::AlienStation, 0.62, 0.38, 0.5}, {C::JovianBaseShip, 0.26, 0.62, 0.28}}},
        // 20: disabled jovian ships to rescue round their carrier.
        {B::DarkBlue1,
         Ground::None,
         {{P::RockPlanet, 0.86, 0.14, 0.22}},
         {},
         {{C::JovianBaseShip, 0.46, 0.5, 0.42},
          {C::JovianShip, 0.16, 0.24, 0.14},
          {C::JovianShip, 0.82, 0.74, 0.14},
          {C::JovianShip, 0.2, 0.8, 0.14},
          {C::MotherShip, 0.74, 0.3, 0.3, 160}}},
        // 21: the jovian fleet takes on capital ships.
        {B::DarkBlue1,
         Ground::None,
         {{P::EarthLike, 0.14, 0.86, 0.28}},
         {},
         {{C::CapitalShip2, 0.56, 0.28, 0.72, 200},
          {C::JovianBaseShip, 0.64, 0.72, 0.32},
          {C::JovianShip, 0.36, 0.6, 0.12},
          {C::JovianShip, 0.9, 0.56, 0.12}}},
        // 22: jovian ships and assault ships over the highland.
        {B::Faint1,
         Ground::Highland,
         {},
         {{Prop::Clouds, 0, 0, 0}},
         {{C::JovianShip, 0.24, 0.3, 0.16},
          {C::JovianShip, 0.42, 0.2, 0.16},
          {C::AssaultShip, 0.66, 0.64, 0.42, 160}}},
        // 23: the jovian carrier fights for a captured ship.
        {B::DarkBlue1,
         Ground::None,
         {{P::EarthLike, 0.86, 0.86, 0.26}},
         {},
         {{C::JovianBaseShip, 0.28, 0.3, 0.36},
          {C::CapitalShip2, 0.6, 0.58, 0.66, 170},
          {C::Scout, 0.18, 0.78, 0.18, 300},
          {C::AssaultShip, 0.82, 0.18, 0.22, 200}}},
        // 24: the spider.
        {B::DarkBlue1,
         Ground::None,
         {{P::EarthLike, 0.14, 0.14, 0.28}, {P::RockPlanet, 0.88, 0.9, 0.1}},
         {},
         {{C::Spider, 0.56, 0.5, 0.72, 190}, {C::Ace1, 0.2, 0.8, 0.2, 30}}},
        // 25: rotating gun satellites among asteroids by a dead planet.
        {B::Purple8,
         Ground::None,
         {{P::DeadPlanet, 0.86, 0.14, 0.28}},
         {{Prop::Asteroids, 0, 0, 0}},
         {{C::GunSatellite, 0.24, 0.3, 0.2, 60},
          {C::GunSatellite, 0.6, 0.54, 0.2, 200},
          {C::AssaultShip, 0.74, 0.82, 0.3, 150}}},
        // 26: a minefield by a dead planet.
        {B::Purple8,
         Ground::None,
         {{P::DeadPlanet, 0.14, 0.86, 0.28}},
         {},
         {{C::Mine, 0.3, 0.28, 0.18},
          {C::Mine, 0.62, 0.18, 0.16},
          {C::Mine, 0.78, 0.52, 0.2},
          {C::Mine, 0.48, 0.6, 0.16},
          {C::Player, 0.78, 0.86, 0.22, 150}}},
        // 27: the millipede, forty segments long.
        {B::Purple1,
         Ground::None,
         {},
         {{Prop::Asteroids, 0, 0, 0}},
         {{C::MillipedeHead, 0.16, 0.74, 0.16, 210, 9}, {C::CaptureSatellite, 0.8, 0.84, 0.18}}},
        // 28: asteroid bases round a half-seen station.
        {B::Purple1,
         Ground::None,
         {},
         {{Prop::Asteroids, 0, 0, 0}, {Prop::AsteroidBase, 0.28, 0.72, 0.42}},
         {{C::AlienStationRing, 0.64, 0.34, 0.56, 0, 0, 0.5}, {C::Player, 0.2, 0.2, 0.2, 0}}},
        // 29: ground bases on the floating crust.
        {B::Purple8,
         Ground::Crust,
         {},
         {},
         {{C::AlienBase, 0.28, 0.3, 0.24},
          {C::AlienBase, 0.7, 0.56, 0.24},
          {C::MotherShip, 0.36, 0.8, 0.4, 20}}},
        // 30: data crystals to gather on the crust, spiders hunting.
        {B::Purple8,
         Ground::Crust,
         {},
         {{Prop::DataCrystals, 0, 0, 0}},
         {{C::Spider, 0.56, 0.46, 0.62, 170}, {C::Player, 0.2, 0.84, 0.2, 30}}},
        // 31: a station beside the start, capital ships and mother ships.
        {B::Purple1,
         Ground::None,
         {},
         {{Prop::Asteroids, 0, 0, 0}},
         {{C::AlienStation, 0.28, 0.34, 0.44},
          {C::CapitalShip2, 0.64, 0.72, 0.62, 190},
          {C::Player, 0.72, 0.2, 0.2, 200}}},
        // 32: the great capital ship by dead planets.
        {B::Purple8,
         Ground::None,
         {{P::DeadPlanet, 0.14, 0.14, 0.24}, {P::DeadPlanet, 0.9, 0.9, 0.12}},
         {{Prop::Asteroids, 0, 0, 0}},
         {{C::CapitalShip1, 0.56, 0.56, 0.86, 190}}},
        // 33: dilithium crystals by the ringed planet, freighters in a row.
        {B::DarkBlue10,
         Ground::None,
         {{P::Saturn, 0.84, 0.16, 0.2}},
         {{Prop::DilithiumCrystals, 0, 0, 0}},
         {{C::Freighter, 0.28, 0.58, 0.28, 0},
          {C::Freighter, 0.62, 0.58, 0.28, 0},
          {C::AlienStation, 0.22, 0.16, 0.28}}},
        // 34: the freighter to board under the station's guns.
        {B::DarkBlue10,
         Ground::None,
         {{P::Saturn, 0.84, 0.16, 0.2}},
         {},
         {{C::Freighter, 0.5, 0.52, 0.5, 180},
          {C::AlienStation, 0.2, 0.82, 0.32},
          {C::Player, 0.2, 0.24, 0.2, 340}}},
        // 35: a cluster of ten stations by a rock planet.
        {B::DarkBlue6,
         Ground::None,
         {{P::RockPlanet, 0.86, 0.86, 0.28}},
         {},
         {{C::AlienStation, 0.24, 0.24, 0.32},
          {C::AlienStation, 0.56, 0.3, 0.28},
          {C::AlienStation, 0.34, 0.58, 0.3},
          {C::Freighter, 0.74, 0.6, 0.26, 180}}},
        // 36: a row of freighters across the middle, centipedes held back.
        {B::Faint1,
         Ground::None,
         {},
         {},
         {{C::Freighter, 0.16, 0.52, 0.26, 0},
          {C::Freighter, 0.5, 0.52, 0.26, 0},
          {C::Freighter, 0.84, 0.52, 0.26, 0},
          {C::CentipedeHead, 0.16, 0.2, 0.16, 180, 5},
          {C::AssaultShip, 0.3, 0.84, 0.24, 20}}},
        // 37: mines, satellites and freighters by a small planet.
        {B::DarkBlue10,
         Ground::None,
         {{P::EarthLike, 0.16, 0.16, 0.14}},
         {{Prop::Asteroids, 0, 0, 0}},
         {{C::Freighter, 0.56, 0.4, 0.3, 0},
          {C::Mine, 0.24, 0.56, 0.16},
          {C::Mine, 0.82, 0.2, 0.16},
          {C::GunSatellite, 0.76, 0.76, 0.2, 45},
          {C::Mine, 0.42, 0.84, 0.16}}},
        // 38: the station that must survive, the wormhole, capital ships.
        {B::DarkBlue10,
         Ground::None,
         {{P::EarthLike, 0.86, 0.9, 0.38}},
         {{Prop::Wormhole, 0.76, 0.26, 0.36}},
         {{C::AlienStation, 0.32, 0.46, 0.42}, {C::CapitalShip1, 0.3, 0.86, 0.44, 10}}},
        // 39: earth command ships coming out of the wormhole.
        {B::DarkBlue10,
         Ground::None,
         {{P::EarthLike, 0.1, 0.1, 0.28}},
         {{Prop::Wormhole, 0.3, 0.62, 0.5}},
         {{C::EarthCommandShip, 0.42, 0.64, 0.4, 10}, {C::CapitalShip1, 0.7, 0.3, 0.54, 190}}},
        // 40: the earth fleet faces the capital ships, the wormhole behind it.
        {B::DarkBlue10,
         Ground::None,
         {{P::EarthLike, 0.9, 0.1, 0.26}},
         {{Prop::Wormhole, 0.84, 0.78, 0.34}},
         {{C::EarthCommandShip, 0.62, 0.56, 0.38, 180},
          {C::EarthCommandShip, 0.74, 0.36, 0.3, 180},
          {C::CapitalShip3, 0.22, 0.3, 0.46, 0}}},
        // 41: command ships ringed round the start among asteroid bases.
        {B::Red10,
         Ground::None,
         {},
         {{Prop::Asteroids, 0, 0, 0}, {Prop::AsteroidBase, 0.8, 0.82, 0.32}},
         {{C::EarthCommandShip, 0.5, 0.24, 0.3, 0},
          {C::EarthCommandShip, 0.24, 0.5, 0.3, 90},
          {C::EarthCommandShip, 0.76, 0.5, 0.3, 270},
          {C::EarthCommandShip, 0.5, 0.76, 0.3, 180},
          {C::Mine, 0.16, 0.14, 0.14}}},
        // 42: four stations at the corners of a square.
        {B::Red5,
         Ground::None,
         {},
         {{Prop::Asteroids, 0, 0, 0}},
         {{C::AlienStation, 0.24, 0.24, 0.3},
          {C::AlienStation, 0.76, 0.24, 0.3},
          {C::AlienStation, 0.24, 0.76, 0.3},
          {C::AlienStation, 0.76, 0.76, 0.3},
          {C::EarthCommandShip, 0.5, 0.5, 0.34, 0}}},
        // 43: the alien shipyard: construction bays and stations.
        {B::Red7,
         Ground::None,
         {},
         {{Prop::ConstructionBays, 0, 0, 0}},
         {{C::AlienStation, 0.84, 0.16, 0.26}, {C::Spider, 0.8, 0.86, 0.26, 160}}},
        // 44: jovian carriers against the capital ships.
        {B::Red10,
         Ground::None,
         {},
         {},
         {{C::JovianBaseShip, 0.22, 0.28, 0.3},
          {C::JovianBaseShip, 0.28, 0.74, 0.3},
          {C::CapitalShip1, 0.66, 0.5, 0.64, 180}}},
        // 45: the carrier fleet inside a minefield.
        {B::Red5,
         Ground::None,
         {{P::RockPlanet, 0.9, 0.1, 0.16}},
         {},
         {{C::EarthCommandShip, 0.5, 0.46, 0.4, 90},
          {C::JovianBaseShip, 0.26, 0.7, 0.22},
          {C::Mine, 0.16, 0.18, 0.14},
          {C::Mine, 0.5, 0.12, 0.14},
          {C::Mine, 0.84, 0.4, 0.14},
          {C::Mine, 0.8, 0.8, 0.14},
          {C::Mine, 0.5, 0.88, 0.14}}},
        // 46: carriers surrounded by capital ships.
        {B::Red5,
         Ground::None,
         {{P::RockPlanet, 0.1, 0.9, 0.28}},
         {},
         {{C::CapitalShip3, 0.6, 0.28, 0.74, 190},
          {C::EarthCommandShip, 0.36, 0.7, 0.42, 10},
          {C::Spider, 0.84, 0.76, 0.24, 160}}},
        // 47: the com tower and the geothermal plant on the moss.
        {B::Faint1,
         Ground::Moss,
         {},
         {{Prop::ComTowerAndPlant, 0, 0, 0}, {Prop::Clouds, 0, 0, 0}},
         {{C::AlienBase, 0.2, 0.62, 0.2}, {C::Spider, 0.6, 0.84, 0.36, 170}}},
        // 48: the last battle, by the Earth and its moon.
        {B::Faint1,
         Ground::None,
         {{P::Earth2, 0.24, 0.78, 0.34}, {P::Moon, 0.86, 0.14, 0.12}},
         {},
         {{C::EarthCommandShip, 0.34, 0.36, 0.44, 10},
          {C::EarthShip, 0.16, 0.14, 0.16, 20},
          {C::CapitalShip1, 0.7, 0.62, 0.54, 190}}},
    };
    return scenes;
}

constexpr int kStructureSide = 200;

double degrees(double angle) {
    return angle * M_PI / 180;
}

// A picture design drawn on a pw x ph canvas, shown at (x, y) of the box,
// turned by `angle` and `width` box-widths across.
void placeCanvas(Canvas& canvas, const Box& box, double x, double y, double width, double aspect,
                 double angle, double alpha, int pw, int ph,
                 const std::function<void(Canvas&)>& draw) {
    const double w = box.w * width, h = w * aspect;
    cairo_t* cr = canvas.context();
    cairo_save(cr);
    cairo_translate(cr, box.x + x * box.w, box.y + y * box.h);
    cairo_rotate(cr, -degrees(angle));
    stamp(canvas, pw, ph, draw, Box{-w / 2, -h / 2, w, h}, alpha);
    cairo_restore(cr);
}

// The same, drawn at twice the size it is shown at, for clean edges.
void placeDesign(Canvas& canvas, const Box& box, double x, double y, double width, double aspect,
                 double angle, double alpha, const std::function<void(Canvas&)>& draw) {
    const double w = box.w * width * 2, h = w * aspect;
    placeCanvas(canvas, box, x, y, width, aspect, angle, alpha, std::max(8, int(std::ceil(w))),
                std::max(8, int(std::ceil(h))), draw);
}

void placeCraft(Canvas& canvas, const Box& box, Craft craft, double x, double y, double width,
                double angle, double alpha) {
    const CraftSize size = craftSize(craft);
    placeDesign(canvas, box, x, y, width, double(size.h) / size.w, angle, alpha,
                [craft](Canvas& c) {
                    // The mother ship's deck shows through the opening of its hull.
                    if (craft == Craft::MotherShip) {
                        drawCraft(c, Craft::MotherShipDeck, c.whole(), 0);
                    }
                    drawCraft(c, craft, c.whole(), 0);
                });
}

// A centipede or millipede: its segments snake back from the head, each
// a little turned from the one before.
void placeChain(Canvas& canvas, const Box& box, const Actor& head) {
    const Craft section =
        head.craft == Craft::CentipedeHead ? Craft::CentipedeSection : Craft::MillipedeSection;
    const double sectionWidth = head.width * 50 / 60;
    const double spacing = sectionWidth * 0.82 * box.w;
    struct Link {
        double x, y, angle;
    };
    std::vector<Link> links{{head.x * box.w, head.y * box.h, head.angle}};
    for (int i = 1; i <= head.links; ++i) {
        const Link& ahead = links.back();
        const double angle = head.angle + 38 * std::sin(i * 0.8);
        links.push_back(Link{ahead.x - std::cos(degrees(angle)) * spacing,
                             ahead.y + std::sin(degrees(angle)) * spacing, angle});
    }
    for (int i = head.links; i >= 1; --i) {
        placeCraft(canvas, box, section, links[i].x / box.w, links[i].y / box.h, sectionWidth,
                   links[i].angle, head.alpha);
    }
    placeCraft(canvas, box, head.craft, head.x, head.y, head.width, head.angle, head.alpha);
}

void placeActor(Canvas& canvas, const Box& box, const Actor& actor) {
    if (actor.links > 0) {
        placeChain(canvas, box, actor);
    } else {
        placeCraft(canvas, box, actor.craft, actor.x, actor.y, actor.width, actor.angle,
                   actor.alpha);
    }
}

void placeAsteroids(Canvas& canvas, const Box& box) {
    const Point spots[] = {{0.12, 0.12}, {0.56, 0.1}, {0.9, 0.34}, {0.14, 0.5}, {0.62, 0.9}};
    const double sizes[] = {0.14, 0.1, 0.16, 0.09, 0.12};
    for (unsigned i = 0; i < 5; ++i) {
        placeDesign(canvas, box, spots[i].x, spots[i].y, sizes[i], 1, 40.0 * i, 1, [i](Canvas& c) {
            drawFlatAsteroid(c, Lobe{0.5, 0.5, 0.46}, Lobe{0.5, 0.5, 0}, fromHex(0x9a8570),
                             950 + i);
        });
    }
}

void placeCrystals(Canvas& canvas, const Box& box, Colour colour, int facets) {
    const Point spots[] = {{0.18, 0.2}, {0.82, 0.16}, {0.5, 0.86}, {0.88, 0.66}};
    for (const Point& spot : spots) {
        placeDesign(canvas, box, spot.x, spot.y, 0.16, 1, 0, 1,
                    [colour, facets](Canvas& c) { drawCrystal(c, colour, facets); });
    }
}

void placeProp(Canvas& canvas, const Box& box, const PropSpot& spot) {
    switch (spot.prop) {
        case Prop::Asteroids:
            return placeAsteroids(canvas, box);
        case Prop::Comet:
            return placeDesign(canvas, box, 0.5, 0.2, 1.1, 0.5, 0, 1, [](Canvas& c) {
                drawComet(c, c.region(0, 0, c.width(), c.height()));
            });
        case Prop::Wormhole:
            return placeDesign(canvas, box, spot.x, spot.y, spot.size, 1, 0, 1, [](Canvas& c) {
                drawWormhole(c, c.whole(), false);
                drawWormhole(c, c.whole(), true);
            });
        case Prop::AsteroidBase:
            return placeDesign(canvas, box, spot.x, spot.y, spot.size, 1, 0, 1,
                               [](Canvas& c) { drawAsteroidBase(c, c.whole()); });
        case Prop::DataCrystals:
            return placeCrystals(canvas, box, fromHex(0x40c8ff), 6);
        case Prop::DilithiumCrystals:
            return placeCrystals(canvas, box, fromHex(0xff50d0), 4);
        case Prop::Clouds:
            placeDesign(canvas, box, 0.3, 0.16, 0.9, 0.5, 0, 0.7, drawCloud);
            return placeDesign(canvas, box, 0.8, 0.92, 0.8, 0.5, 0, 0.6, drawCloud);
        case Prop::ConstructionBays:
            placeDesign(canvas, box, 0.32, 0.26, 0.56, 0.8, 0, 1,
                        [](Canvas& c) { drawConstructionBay(c, Craft::MotherShip, c.whole()); });
            return placeDesign(canvas, box, 0.52, 0.62, 0.9, 0.75, 0, 1, [](Canvas& c) {
                drawConstructionBay(c, Craft::CapitalShip2, c.whole());
            });
        case Prop::ComTowerAndPlant:
            // Ground structures drawn at their own tile size.
            placeCanvas(canvas, box, 0.3, 0.3, 0.46, 1, 0, 1, kStructureSide, kStructureSide,
                        [](Canvas& c) { drawComTower(c, c.whole()); });
            return placeCanvas(canvas, box, 0.74, 0.4, 0.42, 1, 0, 1, kStructureSide,
                               kStructureSide,
                               [](Canvas& c) { drawGeothermalPlant(c, c.whole()); });
    }
}

// The ground of a surface chapter seen from above, filling the scene.
void placeGround(Canvas& canvas, const Box& box, Ground ground) {
    GroundPatch patch = GroundPatch::Moss;
    switch (ground) {
        case Ground::None:
            return;
        case Ground::Basin:
            patch = GroundPatch::Basin;
            break;
        case Ground::Highland:
            patch = GroundPatch::Highland;
            break;
        case Ground::Crust:
            patch = GroundPatch::Crust;
            break;
        case Ground::Moss:
            patch = GroundPatch::Moss;
            break;
    }
    const double side = std::max(box.w, box.h);
    stamp(
        canvas, 200, 200, [patch](Canvas& c) { drawGroundPatch(c, patch); },
        Box{box.x, box.y, side, side});
}

// The thumbnail of a chapter inside box.
void drawScene(Canvas& canvas, const Box& box, int chapter) {
    cairo_t* cr = canvas.context();
    const ChapterScene& scene = chapterScenes().at(std::size_t(chapter - 1));
    cairo_save(cr);
    cairo_rectangle(cr, box.x, box.y, box.w, box.h);
    cairo_clip(cr);
    NebulaLook look = backdropLook(scene.backdrop);
    look.seed = unsigned(chapter) * 7 + 3;
    paintNebulaArea(canvas, box, box.w * 3, box.h * 3, look);
    drawNebulaStars(canvas, box, box.w * 1.5, box.h * 1.5, unsigned(chapter));
    placeGround(canvas, box, scene.ground);
    for (const PlanetSpot& planet : scene.planets) {
        // Painted on a layer of the scene's size, so the scene's edge cuts it.
        const int w = int(std::ceil(box.w)), h = int(std::ceil(box.h));
        stamp(
            canvas, w, h,
            [&](Canvas& c) {
                drawPlanetDisc(c, planet.kind, 100 + unsigned(chapter), box.w * planet.x,
                               box.h * planet.y, box.w * planet.radius, chapter * 0.7);
            },
            Box{box.x, box.y, double(w), double(h)});
    }
    for (const PropSpot& prop : scene.props) {
        placeProp(canvas, box, prop);
    }
    for (const Actor& actor : scene.cast) {
        placeActor(canvas, box, actor);
    }
    cairo_restore(cr);
}

enum class FaceState { Normal, Lit, Disabled };

// How much light a lit chapter face adds to its picture.
constexpr double kSceneLift = 0.14;

// Where a face shows its scene, from the face's corner.
constexpr double kSceneInset = 9, kCaptionBand = 58;

void drawChapterFace(Canvas& canvas, const Box& face, const Canvas& picture, int chapter,
                     FaceState state) {
    cairo_t* cr = canvas.context();
    const bool lit = state == FaceState::Lit;
    // Faces sit side by side: each keeps to its own region.
    cairo_save(cr);
    cairo_rectangle(cr, face.x, face.y, face.w, face.h);
    cairo_clip_preserve(cr);
    gradientFill(cr, face.y, face.y + face.h, lit ? fromHex(0x4a90e8) : fromHex(0x142a58),
                 lit ? fromHex(0x1c54b0) : fromHex(0x060e24));
    cairo_new_path(cr);
    const Box scene{face.x + kSceneInset, face.y + kSceneInset, face.w - 2 * kSceneInset,
                    face.h - kSceneInset - kCaptionBand};
    cairo_set_source_surface(cr, picture.surface(), scene.x, scene.y);
    cairo_paint(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, scene.x, scene.y, scene.w, scene.h);
    if (lit) {
        // The picture lights up under the pointer.
        cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
        setColour(cr, kGlow, kSceneLift);
        cairo_fill_preserve(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        litGlow(cr, 4);
    }
    setColour(cr, lit ? kLitEdge : kEdge);
    cairo_set_line_width(cr, lit ? 2 : 1.5);
    cairo_stroke(cr);
    drawCaption(cr, "CHAPTER", TextStyle{13, true}, face.centreX(), face.y + face.h - 38,
                face.w - 20, lit ? kLitCaption : kCaption);
    drawCaption(cr, std::to_string(chapter), TextStyle{20, true}, face.centreX(),
                face.y + face.h - 18, face.w - 20,
                Lettering{fromHex(0xfff0a0), fromHex(0xffa020), kInk, 1.4});
    cairo_new_path(cr);
    cairo_rectangle(cr, face.x + 1.5, face.y + 1.5, face.w - 3, face.h - 3);
    if (lit) {
        litGlow(cr, 8);
    }
    setColour(cr, lit ? kLitEdge : kEdge);
    cairo_set_line_width(cr, lit ? 3 : 2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Greys a face out and puts a padlock on it.
void lockFace(Canvas& canvas, const Box& face) {
    canvas.flush();
    for (int y = int(face.y); y < int(face.y + face.h); ++y) {
        for (int x = int(face.x); x < int(face.x + face.w); ++x) {
            const Pixel p = canvas.pixel(x, y);
            const int grey = (p.r * 30 + p.g * 59 + p.b * 11) / 100;
            auto dim = [grey](int c) { return std::uint8_t((c + grey * 3) / 4 * 55 / 100); };
            canvas.setPixel(x, y, Pixel{dim(p.r), dim(p.g), dim(p.b), p.a});
        }
    }
    canvas.markDirty();
    cairo_t* cr = canvas.context();
    const double cx = face.centreX(), cy = face.y + face.h * 0.4;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy - 6, 11, M_PI, 2 * M_PI);
    cairo_set_line_width(cr, 5);
    setColour(cr, fromHex(0x9aa0a8));
    cairo_stroke(cr);
    cairo_new_path(cr);
    roundedRect(cr, cx - 17, cy - 6, 34, 26, 4);
    gradientFill(cr, cy - 6, cy + 20, fromHex(0xc8ccd2), fromHex(0x6a707a));
    setColour(cr, fromHex(0x20242a));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy + 5, 3.5, 0, 2 * M_PI);
    setColour(cr, fromHex(0x20242a));
    cairo_fill(cr);
}

}  // namespace

void drawChapterButton(Canvas& canvas, int chapter) {
    cairo_t* cr = canvas.context();
    setColour(cr, fromHex(0x0a1024));
    cairo_paint(cr);
    // The scene is drawn once and shown on all three faces.
    constexpr int kFaceW = 145, kFaceH = 200;
    Canvas picture(kFaceW - 2 * int(kSceneInset), kFaceH - int(kSceneInset + kCaptionBand));
    drawScene(picture, picture.whole(), chapter);
    const FaceState states[] = {FaceState::Normal, FaceState::Lit, FaceState::Disabled};
    for (int i = 0; i < 3; ++i) {
        const Box face = canvas.region(double(kFaceW) * i, 0, kFaceW, kFaceH);
        drawChapterFace(canvas, face, picture, chapter, states[i]);
        if (states[i] == FaceState::Disabled) {
            lockFace(canvas, face);
        }
    }
}
