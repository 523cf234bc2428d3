#pragma once

#include <cstddef>
#include <iosfwd>
#include <list>

class GphObject;

// A group of graphics tested, drawn, moved and written together, animated
// by a subclass: explosions, exhausts, smoke and star fields. The system
// owns its particles.
class GphParticleSystem {
public:
    GphParticleSystem() = default;
    // Both copy a clone of each of the other's particles.
    GphParticleSystem(const GphParticleSystem& other);
    GphParticleSystem& operator=(const GphParticleSystem& other);
    virtual ~GphParticleSystem();

    // True when at least one particle is in view.
    virtual bool isInView() const;
    // Draws the particles in order; stops at the first failure and returns it.
    virtual int draw();
    // Reads the rest of a "<PARTICLE_SYSTEM>" block (its opening tag
    // consumed): each "<POINT>" block becomes a new point appended to the
    // particles. 0, or -1 for any other tag, a point that fails or a block
    // cut short.
    virtual int read(std::istream& in);
    // Writes a "<PARTICLE_SYSTEM>" block holding each particle's own block
    // in order; 0, or the first failure.
    virtual int write(std::ostream& out) const;
    // Moves, ages, emits and removes the particles for one frame.
    virtual void updateParticles(double seconds) = 0;

    // Deletes the own particles, then appends a clone of each of the other's.
    void copyParticles(const GphParticleSystem& other);
    // Deletes the own particles, then takes over the given ones.
    void setParticles(const std::list<GphObject*>& newParticles);
    void clearParticles();
    // Ownership passes to the system.
    void addParticle(GphObject* particle);
    // Removes the first entry of the pointer without deleting it; ownership
    // returns to the caller.
    void removeParticle(GphObject* particle);
    bool hasParticle(const GphObject* particle) const;
    std::size_t getParticleCount() const { return particles.size(); }
    std::list<GphObject*>& getParticles() { return particles; }

    void move(double dx, double dy, double dz);
    void update(double seconds) { updateParticles(seconds); }

protected:
    // In drawing order; owned. A subclass that erases one itself deletes it.
    std::list<GphObject*> particles;
};
