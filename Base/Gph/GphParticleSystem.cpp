/*
 * Keeps an owned list of graphics and applies each operation to the particles in list order.
 * Visibility is true if any particle is in view; drawing and writing stop at the first failure;
 * moving shifts each one. Copies are deep, made through each particle's clone, and reading appends
 * new points from "<POINT>" blocks.
 */
#include "Base/Gph/GphParticleSystem.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <string>

#include "Base/FatalError.h"
#include "Base/Gph/GphObject.h"
#include "Base/Gph/GphPoint.h"
#include "Base/Log.h"
#include "Base/TagReader.h"
#include "Base/TagWriter.h"

GphParticleSystem::GphParticleSystem(const GphParticleSystem& other) {
    // particles is still empty here, so copyParticles only adds clones.
    copyParticles(other);
}

GphParticleSystem& GphParticleSystem::operator=(const GphParticleSystem& other) {
    if (this != &other) {
        copyParticles(other);
    }
    return *this;
}

GphParticleSystem::~GphParticleSystem() {
    clearParticles();
}

bool GphParticleSystem::isInView() const {
    // An empty system is never in view.
    return std::any_of(particles.begin(), particles.end(),
                       [](const GphObject* particle) { return particle->isInView(); });
}

int GphParticleSystem::draw() {
    for (GphObject* particle : particles) {
        const int result = particle->draw();
        if (result != 0) {
            return result;
        }
    }
    return 0;
}

void GphParticleSystem::copyParticles(const GphParticleSystem& other) {
    clearParticles();
    for (const GphObject* particle : other.particles) {
        // A particle whose type has no copy function gives null and is left out, so the copy can
        // hold fewer particles than the source.
        GphObject* copy = particle->clone();
        if (copy != nullptr) {
            particles.push_back(copy);
        }
    }
}

void GphParticleSystem::setParticles(const std::list<GphObject*>& newParticles) {
    // Without this check clearParticles would delete the very objects about to be taken over.
    if (&newParticles == &particles) {
        return;
    }
    clearParticles();
    // Only the pointers are copied; the caller's list still names the same objects, which the
    // system now deletes.
    particles = newParticles;
}

void GphParticleSystem::clearParticles() {
    for (GphObject* particle : particles) {
        delete particle;
    }
    particles.clear();
}

void GphParticleSystem::addParticle(GphObject* particle) {
    particles.push_back(particle);
}

void GphParticleSystem::removeParticle(GphObject* particle) {
    const auto found = std::find(particles.begin(), particles.end(), particle);
    if (found != particles.end()) {
        particles.erase(found);
    }
}

bool GphParticleSystem::hasParticle(const GphObject* particle) const {
    return std::find(particles.begin(), particles.end(), particle) != particles.end();
}

void GphParticleSystem::move(double dx, double dy, double dz) {
    for (GphObject* particle : particles) {
        particle->move(dx, dy, dz);
    }
}

int GphParticleSystem::read(std::istream& in) {
    TagReader reader(in, "</PARTICLE_SYSTEM>");
    while (reader.next()) {
        const std::string& tag = reader.tag();
        if (tag == "<POINT>") {
            GphPoint* point = NEW_OR_NULL(GphPoint());
            if (point == nullptr) {
                reader.fail();
                continue;
            }
            reader.nested(point->read(in));
            // The point joins the particles whatever its read returned, so the system owns it
            // either way.
            particles.push_back(point);
        } else {
            LOG("Unknown tag: ", tag);
            reader.fail();
        }
    }
    return reader.result();
}

int GphParticleSystem::write(std::ostream& out) const {
    TagWriter writer(out);
    writer.tag("<PARTICLE_SYSTEM>");
    for (const GphObject* particle : particles) {
        const int result = particle->write(out);
        // A failing particle ends the block without its closing tag.
        if (result != 0) {
            return result;
        }
    }
    writer.tag("</PARTICLE_SYSTEM>");
    return writer.result();
}
