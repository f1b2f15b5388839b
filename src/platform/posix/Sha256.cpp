#include "platform/Sha256.h"

#include <openssl/evp.h>

#include <new>

namespace platform {

struct Sha256::Handle {
    EVP_MD_CTX* context;
};

namespace {

void Begin(EVP_MD_CTX* context) {
    if (EVP_DigestInit_ex(context, EVP_sha256(), nullptr) != 1) throw std::bad_alloc();
}

}  // namespace

Sha256::Sha256() : handle_(new Handle{EVP_MD_CTX_new()}) {
    if (handle_->context == nullptr) {
        delete handle_;
        throw std::bad_alloc();
    }
    Begin(handle_->context);
}

Sha256::~Sha256() {
    EVP_MD_CTX_free(handle_->context);
    delete handle_;
}

void Sha256::Add(const void* bytes, std::size_t count) {
    if (count > 0) EVP_DigestUpdate(handle_->context, bytes, count);
}

Digest Sha256::Finish() {
    Digest digest{};
    unsigned int length = 0;
    EVP_DigestFinal_ex(handle_->context, digest.data(), &length);
    Begin(handle_->context);
    return digest;
}

}  // namespace platform
