/* Lays the whole kit out as one block at address 0x1000, the place its
   section takes in the packed library image. The code is position
   independent, so these addresses only fix the distances inside the block. */
ENTRY(KitEntry)
SECTIONS
{
  . = 0x1000;
  .kit : {
    *(.text .text.*)
    *(.rodata .rodata.*)
    *(.data .data.*)
    *(.bss .bss.*)
    *(COMMON)
  }
  /DISCARD/ : { *(.comment) *(.note .note.*) *(.eh_frame .eh_frame_hdr) }
}
