#pragma once

// The campaign's chapters: six pages of eight, numbered from 1.
constexpr int kChapterPages = 6;
constexpr int kChaptersPerPage = 8;
constexpr int kFirstChapter = 1;
constexpr int kLastChapter = kChapterPages * kChaptersPerPage;
