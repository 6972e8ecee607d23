#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <vector>

#include "platform/graphics/DrawList.h"
#include "platform/graphics/Handles.h"

namespace tavik {

/// Draws frames for a `Window`, and keeps a texture of each source for as long as the source lives.
class Renderer {
public:
    explicit Renderer(SDL_Renderer* renderer) : _renderer(renderer) {}

    Vec2 OutputSize() const;
    /// Shows the frame with its top left corner at that pixel of the window, on black; `shown` then holds the whole
    /// window's pixels.
    void Present(const DrawList& list, Vec2 corner, Picture* shown = nullptr);
    Picture Render(const DrawList& list);
    /// For when the graphics device has lost them.
    void ForgetTextures();
    /// Those whose sources are gone, which otherwise go at the next frame.
    void ForgetUnusedTextures();
    /// Starts giving the graphics device a texture of the source ahead of its first drawing, some rows after each
    /// frame, as uploading a large one at once takes longer than a frame allows.
    void UploadAhead(const std::shared_ptr<const TextureSource>& source);
    /// Gives it the rest of those at once, for when nothing moves.
    void FinishUploads();
    /// Has the graphics device let go of what it kept of the last frame drawn, for when nothing moves: the software
    /// driver holds the commands of a frame, some MiB for a full screen, until the next one begins.
    void LetGoOfLastFrame();

private:
    using Texture = Handle<SDL_Texture, SDL_DestroyTexture>;
    /// A texture whose rows are given to the device a few at a time.
    struct Upload {
        std::weak_ptr<const TextureSource> Source;
        SDL_Texture* Texture = nullptr;
        int Rows = 0;  // given so far
    };
    /// About a millisecond's worth for the software driver, at the width of a screen.
    static constexpr int kRowsPerFrame = 96;

    /// Made on first use, and kept while the source lives.
    SDL_Texture* TextureOf(const std::shared_ptr<const TextureSource>& source);
    /// Gives so many more rows, and says whether the texture is whole, after which the source lets its pixels go.
    bool UploadRows(Upload& upload, int rows);
    /// The next rows of the first texture under way.
    void StepUploads();

    /// On a texture of the frame's size, which a blur can read.
    void DrawFrame(const DrawList& list);
    /// On the current target, within its viewport.
    void DrawBatches(const DrawList& list);
    void DrawBatch(const DrawList::Batch& batch);
    SDL_Texture* BlurFrame(int steps);
    /// The frame at step 0, and ever smaller copies of it.
    SDL_Texture* Level(int step);
    void Resample(SDL_Texture* from, SDL_Texture* to);
    /// Averages the current target with slightly shifted copies of the texture that it was resampled from.
    void Smear(SDL_Texture* from);

    Handle<SDL_Renderer, SDL_DestroyRenderer> _renderer;
    std::map<std::weak_ptr<const TextureSource>, Texture, std::owner_less<>> _textures;
    std::vector<Upload> _uploads;
    std::vector<Texture> _levels;
    Texture _scrap;  // one pixel, on which a frame of nothing is drawn
    int _width = 0;
    int _height = 0;
    std::vector<SDL_Vertex> _vertices;
};

}  // namespace tavik
