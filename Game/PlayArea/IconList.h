#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

class GphBillboard;

// The minimap's icons of one kind of object, at most one an object: kept
// side by side so that the frame's walk over them reads memory in order,
// with each object's place among them for adding and taking out. Taking one
// out moves the last into its place. It holds the icons without owning them.
template <typename Object>
class IconList {
public:
    using key_type = const Object*;
    using Entry = std::pair<const Object*, GphBillboard*>;

    // The object's icon, null while it has none, to be set in place.
    GphBillboard*& operator[](const Object* object) {
        const auto [place, added] = places.try_emplace(object, entries.size());
        if (added) {
            entries.emplace_back(object, nullptr);
        }
        return entries[place->second].second;
    }
    // The object's icon, or null.
    GphBillboard* find(const Object* object) const {
        const auto place = places.find(object);
        return place == places.end() ? nullptr : entries[place->second].second;
    }
    // Takes the object's icon out and returns it, or null when it has none.
    GphBillboard* take(const Object* object) {
        const auto place = places.find(object);
        if (place == places.end()) {
            return nullptr;
        }
        const std::size_t index = place->second;
        GphBillboard* icon = entries[index].second;
        places.erase(place);
        if (index + 1 != entries.size()) {
            entries[index] = entries.back();
            places[entries[index].first] = index;
        }
        entries.pop_back();
        return icon;
    }
    void clear() {
        entries.clear();
        places.clear();
    }

    std::size_t size() const { return entries.size(); }
    typename std::vector<Entry>::iterator begin() { return entries.begin(); }
    typename std::vector<Entry>::iterator end() { return entries.end(); }
    typename std::vector<Entry>::const_iterator begin() const { return entries.begin(); }
    typename std::vector<Entry>::const_iterator end() const { return entries.end(); }

private:
    std::vector<Entry> entries;
    std::unordered_map<const Object*, std::size_t> places;  // index into entries
};
