#include "platform/Sha256.h"

#include <nettle/sha2.h>

namespace platform {

struct Sha256::Handle {
    sha256_ctx context;
};

Sha256::Sha256() : handle_(new Handle) {
    sha256_init(&handle_->context);
}

Sha256::~Sha256() {
    delete handle_;
}

void Sha256::Add(const void* bytes, std::size_t count) {
    sha256_update(&handle_->context, count, static_cast<const std::uint8_t*>(bytes));
}

// Nettle starts the context again once it has given the digest.
Digest Sha256::Finish() {
    Digest digest{};
    sha256_digest(&handle_->context, digest.size(), digest.data());
    return digest;
}

}  // namespace platform
