/*
 * Builds one fuzz input from a number: the number seeds a local generator, which picks a corpus
 * entry and then draws one to four changes to apply to it in turn. Nothing is kept between calls,
 * so an input can be rebuilt from its number alone, in any order. The result also depends on the
 * corpus entries and their order, and on the sequence of draws, so adding a token or reordering
 * two draws gives different inputs for the same numbers.
 */
#include "fuzz/Mutator.h"

#include <algorithm>
#include <cctype>

namespace {

// splitmix64: a stream of numbers from one seed.
struct Numbers {
    std::uint64_t state;
    std::uint64_t next() {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Zero for an empty range, which avoids a remainder by zero.
    std::size_t below(std::size_t n) { return n ? std::size_t(next() % n) : 0; }
};

// Numbers that have found faults before: beyond float range, beyond int range, negative, huge.
const char* const kEdgeNumbers[] = {"1e39",  "-1e39", "3e38",   "-3e38",   "1e308", "1e999", "-1e999",
                                    "-5",    "-0.5",  "0",      "-0",      "1e-45", "2147483648",
                                    "99999999999", "99999999999999999999", "4096", "16385", "1e6", "1.3e14",
                                    "0.0001", "-2147483649", "65536"};
const char* const kTokens[] = {"[", "]", "{", "}", ",", ":", "\"", "null", "true", "[]", "{}", "\"\"",
                               "\n", " ", "#", "x", "\\u0000", "\xc3", "\xff", "[[0,0],[1e39,0],[0,1e39]]"};

// Where numbers are in the text, as [start, end) pairs.
std::vector<std::pair<std::size_t, std::size_t>> numbersIn(const std::string& s) {
    std::vector<std::pair<std::size_t, std::size_t>> out;
    for (std::size_t i = 0; i < s.size();) {
        // A minus starts a number only when a digit follows. The run then takes letters, dots and
        // signs too, so "-1.5e-3" is one number, while "[1,2]" gives [1,2) and [3,4).
        if (std::isdigit(static_cast<unsigned char>(s[i])) || (s[i] == '-' && i + 1 < s.size() &&
                                                                std::isdigit(static_cast<unsigned char>(s[i + 1])))) {
            std::size_t j = i + 1;
            while (j < s.size() && (std::isalnum(static_cast<unsigned char>(s[j])) || s[j] == '.' || s[j] == '-' ||
                                    s[j] == '+'))
                ++j;
            out.emplace_back(i, j);
            i = j;
        } else {
            ++i;
        }
    }
    return out;
}

}  // namespace

Mutator::Mutator(std::vector<std::string> corpus) : corpus_(std::move(corpus)) {
    // One empty entry keeps the picks in input() in range.
    if (corpus_.empty()) corpus_.push_back("");
}

std::string Mutator::input(std::uint64_t number) const {
    // Multiplying by an odd constant modulo 2^64 gives different numbers different seeds.
    Numbers n{number * 0x2545F4914F6CDD1Dull + 1};
    std::string s = corpus_[n.below(corpus_.size())];
    for (std::size_t changes = 1 + n.below(4); changes > 0; --changes) {
        // May equal the size: an insertion then appends, an erase removes nothing, and the bit
        // flip has to check for it.
        std::size_t at = n.below(s.size() + 1);
        switch (n.below(8)) {
            case 0:
                if (at < s.size()) s[at] = char(s[at] ^ (1 << n.below(8)));
                break;
            case 1:
                s.erase(at, 1 + n.below(16));
                break;
            case 2: {
                // Here `from` may be the end, leaving a length of 0.
                std::size_t from = n.below(s.size() + 1), length = std::min<std::size_t>(1 + n.below(64), s.size() - from);
                s.insert(at, s.substr(from, length));
                break;
            }
            case 3:
                s.insert(at, kTokens[n.below(std::size(kTokens))]);
                break;
            case 4: {
                const std::string& other = corpus_[n.below(corpus_.size())];
                std::size_t from = n.below(other.size() + 1);
                s.insert(at, other.substr(from, 1 + n.below(256)));
                break;
            }
            // Takes draws 4 to 7, half of them.
            default: {  // the likeliest way to a fault: a number at a limit
                auto places = numbersIn(s);
                const char* edge = kEdgeNumbers[n.below(std::size(kEdgeNumbers))];
                if (places.empty()) {
                    s.insert(at, edge);
                    break;
                }
                auto [start, end] = places[n.below(places.size())];
                s.replace(start, end - start, edge);
            }
        }
    }
    // Cut only after the last change, so the text may be longer in between.
    if (s.size() > 65536) s.resize(65536);
    return s;
}
