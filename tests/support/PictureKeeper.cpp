#include "support/PictureKeeper.h"

#include <list>

#include "Base/Gph/GphTexture.h"

PictureKeeper::PictureKeeper() = default;

PictureKeeper::~PictureKeeper() = default;

void PictureKeeper::keepLoaded() {
    // Each holder joins the list of live textures: walk a copy.
    const std::list<GphTexture*> live = GphTexture::getTextures();
    for (const GphTexture* texture : live) {
        const GphImage* image = texture->getImage();
        if (texture->isLoaded() && image != nullptr && held.insert(image).second) {
            holders.push_back(std::make_unique<GphTexture>(*texture));
        }
    }
}
