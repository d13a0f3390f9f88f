#pragma once

#include <map>

// A dictionary from a first key to inner dictionaries from a second key to a value. Indexing by
// the first key makes an empty inner dictionary when there is none.
template <class FirstKey, class SecondKey, class Value>
class MultiKeyDictionary : public std::map<FirstKey, std::map<SecondKey, Value>> {
public:
    bool ContainsKey(const FirstKey& first, const SecondKey& second) const {
        auto inner = this->find(first);
        return inner != this->end() && inner->second.contains(second);
    }
};
