#pragma once

class ShpCoord;

// Angles of the play area: degrees, counter-clockwise from +x, y upward.

constexpr double kDegreesToRadians = 0.017453292519943295;
constexpr double kRadiansToDegrees = 57.29577951308232;
constexpr double kFullTurnDeg = 360;

// A heading turned counter-clockwise (left) or clockwise (right) by a
// number of degrees, brought back into [0, 360) by one full turn at most.
double turnedLeft(double headingDeg, double turnDeg);
double turnedRight(double headingDeg, double turnDeg);
// An angle brought into [0, 360) by whole turns.
double normalisedDeg(double degrees);
// How far a heading must turn clockwise (right) to point at a bearing, in
// [0, 360); whole turns on either side count for nothing.
double clockwiseGapDeg(double headingDeg, double bearingDeg);
// The smaller angle between two directions, in [0, 180].
double angleBetweenDeg(double firstDeg, double secondDeg);
// A heading turned toward a bearing by up to turnDeg the shorter way
// round (left when the bearing lies exactly behind), never past it, also
// across 0/360: a turn that reaches the bearing ends on it.
double steeredHeading(double headingDeg, double bearingDeg, double turnDeg);
// The bearing of an offset in [0, 360): 90 straight up and 270 straight
// down (and 90 for no offset at all).
double bearingDeg(double dx, double dy);
// The point the given distances ahead of and to the left of a point, for a
// heading.
ShpCoord offsetAlongHeading(const ShpCoord& from, double headingDeg, double ahead, double left);
