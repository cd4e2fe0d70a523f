#pragma once

// How many of a book's HTML files a staying converter prints to PDF at once. The converter
// loads each file into a page of its browser engine and waits a fixed second after it has loaded
// before it prints it; left to itself it keeps as many pages as it counts cores, so a long book on
// a small machine is mostly that wait, one or two files at a time.
//
// The engine gives every book RenderSlotsPerCore pages per core, shared among the converters
// running as the book starts (this one included): a book alone renders wide, while in a full
// batch each converter keeps about what it would take by itself and the CPU is not crowded.
// Never fewer than LeastRenderWidth, never more than MostRenderWidth. The 910-page Handbook alone
// on 2 cores took 112 s at a width of 4, 72 s at 8 and at 16, and 75 s at 32: past about four
// pages a core the converter's own single-threaded work bounds it. Eight a core keeps a margin
// above that knee at no cost in time; the CPU differed by less than it varies between runs.
constexpr int RenderSlotsPerCore = 8;
constexpr int LeastRenderWidth = 2;
constexpr int MostRenderWidth = 16;

int RenderWidthFor(int cores, int convertersRunning);
